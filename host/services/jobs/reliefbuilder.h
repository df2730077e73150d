// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class SceneModel;

// A relief made from a picture: a height map of base + brightness × height
// millimetres, at most MaxSamples samples a side.
struct Relief
{
    static constexpr int MaxSamples = 1000;
    int columns = 0;
    int rows = 0;
    double width = 0; // mm
    double depth = 0; // mm, from the picture's aspect
    QVector<float> heights; // rows × columns, mm, first row at the back
    double maxHeight() const;
    bool isNull() const { return heights.isEmpty(); }
};

struct ReliefParameters
{
    double base = 0.35; // mm
    double height = 2.2; // mm added at full brightness (or darkness)
    double width = 140; // mm
    bool lighterIsHigher = false;
    int smoothing = 9; // 0..18: box blur radius in samples
};

namespace ReliefMaker {
Relief build(const QImage &picture, const ReliefParameters &parameters);
}

// Context object "hostImageImport": the receiver of the image import dialog.
// The host sets the picture (setPicture), the dialog's hub calls
// setBaseHeight, setMaxHeight, setMeshWidth, setLighterOrDarker, setBlur and
// accept(), or cancel(). accept() builds the relief and adds it to the FDM
// scene.
class ImageImport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture NOTIFY pictureChanged)
public:
    explicit ImageImport(SceneModel *scene, QObject *parent = nullptr);

    QString picture() const { return m_picture; }
    const ReliefParameters &parameters() const { return m_parameters; }
    const Relief &lastRelief() const { return m_relief; }

    // A path, file: or qrc: URL; false (and a message) when it is no picture.
    Q_INVOKABLE bool setPicture(const QString &source);
    Q_INVOKABLE void setBaseHeight(const QVariant &mm);
    Q_INVOKABLE void setMaxHeight(const QVariant &mm);
    Q_INVOKABLE void setMeshWidth(const QVariant &mm);
    Q_INVOKABLE void setLighterOrDarker(const QVariant &index);
    Q_INVOKABLE void setBlur(const QVariant &samples);
    Q_INVOKABLE bool accept();
    Q_INVOKABLE void cancel();

signals:
    void pictureChanged();
    void message(const QString &text, bool warning);
    void reliefAdded(const QString &name);

private:
    QPointer<SceneModel> m_scene;
    QString m_picture;
    QImage m_image;
    ReliefParameters m_parameters;
    Relief m_relief;
};
