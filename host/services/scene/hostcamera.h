// SPDX-License-Identifier: MIT
#pragma once

#include <QMatrix4x4>
#include <QObject>
#include <QVector3D>

// The host's main camera (context object "hostCamera"), z up: the direction
// from the view centre to the eye and the up vector. Named views, a drag
// and a reset move it and are announced with moved() (the view cube follows
// them); poses taken from the view cube are not announced back.
class HostCamera : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVector3D direction READ direction NOTIFY changed)
    Q_PROPERTY(QVector3D up READ up NOTIFY changed)
    Q_PROPERTY(QString viewName READ viewName NOTIFY changed)
    Q_PROPERTY(double azimuth READ azimuth NOTIFY changed)
    Q_PROPERTY(double elevation READ elevation NOTIFY changed)
public:
    explicit HostCamera(QObject *parent = nullptr);

    QVector3D direction() const { return m_direction; }
    QVector3D up() const { return m_up; }
    // "front", "back", "left", "right", "top", "bottom", "home" or "" for any other pose.
    QString viewName() const;
    // Degrees: the turn about z (0 from the front, positive towards the
    // right) and the height above the plate (90 from the top).
    double azimuth() const;
    double elevation() const;

    // The pose of a named view (direction and up), false for an unknown name.
    static bool namedView(const QString &name, QVector3D *direction, QVector3D *up);

    // The plan of the build plate (an item of w x h, origin top left, the
    // back edge at the top) as seen by the camera: an orthographic view,
    // never flatter than 15 degrees so the plan stays readable.
    Q_INVOKABLE QMatrix4x4 planTransform(double width, double height) const;

public slots:
    void setView(const QString &name);
    void reset();
    // A drag over the view: 0.3 degrees a pixel about z and about the
    // camera's right-hand axis.
    void orbit(double dx, double dy);
    // The view cube's camera (its y-up frame) moved: take its pose.
    void followCube(const QVector3D &position, const QVector3D &upVector);

signals:
    void changed();
    // The host moved its camera: the view cube is to follow.
    void moved(const QVector3D &direction, const QVector3D &up);

private:
    bool place(const QVector3D &direction, const QVector3D &up);

    QVector3D m_direction;
    QVector3D m_up;
};
