// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QUrl>

// Web links the interface opens (sign-up, password reset, app download) go
// here instead of a browser: the host shows them in a window of its own.
// Only http and https links are handled.
class WebLinks : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastLink READ lastLink NOTIFY linkRequested)
public:
    explicit WebLinks(QObject *parent = nullptr);
    ~WebLinks() override;
    QString lastLink() const { return m_last; }

public slots:
    void showUrl(const QUrl &url);

signals:
    void linkRequested(const QString &link);

private:
    QString m_last;
};
