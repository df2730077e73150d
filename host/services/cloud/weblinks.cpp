// SPDX-License-Identifier: MIT
#include "weblinks.h"

#include <QDesktopServices>

// Catches the http and https links the application opens through QDesktopServices and passes them
// on as linkRequested(); the handlers are global, so the destructor must remove them before the
// object is gone.
WebLinks::WebLinks(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("webLinks"));
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "showUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "showUrl");
}

WebLinks::~WebLinks()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void WebLinks::showUrl(const QUrl &url)
{
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return;
    m_last = url.toString();
    // The query is left out of the log.
    qInfo("web link shown: %s", qPrintable(url.host() + url.path()));
    emit linkRequested(m_last);
}
