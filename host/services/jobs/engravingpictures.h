// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QThreadPool>
#include <QVariantMap>

#include <memory>

// How a picture on the laser or plotter canvas is turned into engraving.
struct PictureSettings
{
    enum Mode { Black, Gray, Dither, Vector };
    Mode mode = Black;
    int threshold = 127; // 1..255: darker pixels burn
    int contrast = 50; // 1..100, 50 leaves the picture as it is
    int brightness = 50; // 1..100, 50 leaves the picture as it is
    int white = 255; // 1..255: grey levels at or above it become white
    bool reverse = false;
    int flip = 0; // 0 none, 1 vertical, 2 horizontal, 3 both
    bool original = false; // show the picture unprocessed (grey only)

    // From the canvas object's settings (mode names "black", "gray",
    // "dither", "vector"); values out of range are limited.
    static PictureSettings fromMap(const QVariantMap &map);
};

namespace EngravingPicture {
// The processed picture, 8-bit grey: 0 burns, 255 stays. Black and Vector
// give only 0 and 255, Dither spreads the error to the neighbours
// (Floyd-Steinberg), Vector keeps the outlines of the black areas.
QImage process(const QImage &source, const PictureSettings &settings);
// Reads a picture given as a path, file: or qrc: URL; other schemes are
// refused (null image, *error says why).
QImage load(const QString &source, QString *error = nullptr);
} // namespace EngravingPicture

// Context object "hostEngravingPictures" with the image provider
// "engraving": processes canvas pictures on a worker thread. The newest
// request of a key (one canvas object) wins: an older result that comes
// in later is dropped. Every result gets a URL of its own,
// image://engraving/<serial>, so that the canvas reloads it.
class EngravingPictures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit EngravingPictures(QObject *parent = nullptr);
    ~EngravingPictures() override;

    bool busy() const { return m_running > 0; }

    // Starts processing; returns the request's serial (0 when the source
    // cannot be read: failed() tells why).
    Q_INVOKABLE int process(const QString &key, const QString &source, const QVariantMap &settings);
    // Whether a request of this key is still being worked on.
    Q_INVOKABLE bool pending(const QString &key) const { return m_latest.contains(key) && !m_done.value(key); }
    // The newest result of a key (null before the first).
    QImage result(const QString &key) const;
    // The picture behind an image://engraving/<id> URL (the provider's view).
    QImage picture(const QString &id) const;
    // Waits for the worker threads and delivers what they made (tests).
    void waitForDone();

    // The pictures behind the URLs, shared with the image provider, which
    // reads them on the engine's loader threads.
    struct Store
    {
        QMutex mutex;
        QHash<QString, QImage> pictures;
    };
    std::shared_ptr<Store> store() const { return m_store; }

signals:
    void processed(const QString &key, const QString &url, int serial);
    void failed(const QString &key, const QString &message);
    void busyChanged();

private:
    void deliver(const QString &key, int serial, const QImage &image);

    QHash<QString, int> m_latest;
    QHash<QString, bool> m_done;
    QHash<QString, QString> m_urlId; // key -> current picture id
    QHash<QString, QImage> m_results;
    std::shared_ptr<Store> m_store;
    QThreadPool m_pool;
    int m_serial = 0;
    int m_running = 0;
};
