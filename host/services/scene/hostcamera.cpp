// SPDX-License-Identifier: MIT
#include "hostcamera.h"

#include "hostservices.h"
#include "hostshell.h"

#include <QQuaternion>
#include <QtMath>

#include <cmath>

namespace {
// Keeps the main camera's pose as two unit vectors and derives from it the angles, the view name
// and a flat transform for drawing the plate. Named views, drags and cube poses all go through
// place(), which checks, normalises and stores the pose and emits changed(). setView() and orbit()
// then emit moved() as well, while followCube() does not, so a pose that came from the cube cannot
// run in a circle.
const QVector3D homeDirection = QVector3D(0, -1, 1).normalized();
const QVector3D homeUp = QVector3D(0, 1, 1).normalized();

// The finite test is needed beside the length test: an infinite component is long enough to pass,
// but normalising it would give NaN.
bool usable(const QVector3D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()) && !v.isNull()
        && v.lengthSquared() > 1e-12f;
}
bool near(const QVector3D &a, const QVector3D &b)
{
    return (a - b).length() < 1e-4f;
}
} // namespace

HostCamera::HostCamera(QObject *parent) : QObject(parent), m_direction(homeDirection), m_up(homeUp)
{
    setObjectName(QStringLiteral("hostCamera"));
}

bool HostCamera::namedView(const QString &name, QVector3D *direction, QVector3D *up)
{
    struct View
    {
        const char *name;
        QVector3D direction;
        QVector3D up;
    };
    static const View views[]
        = {{"front", {0, -1, 0}, {0, 0, 1}}, {"back", {0, 1, 0}, {0, 0, 1}}, {"left", {-1, 0, 0}, {0, 0, 1}},
           {"right", {1, 0, 0}, {0, 0, 1}},  {"top", {0, 0, 1}, {0, 1, 0}},  {"bottom", {0, 0, -1}, {0, 1, 0}},
           {"home", homeDirection, homeUp}};
    for (const View &v : views) {
        if (name == QLatin1String(v.name)) {
            *direction = v.direction;
            *up = v.up;
            return true;
        }
    }
    return false;
}

QString HostCamera::viewName() const
{
    for (const char *name : {"front", "back", "left", "right", "top", "bottom", "home"}) {
        QVector3D d, u;
        namedView(QLatin1String(name), &d, &u);
        if (near(d, m_direction) && near(u.normalized(), m_up.normalized()))
            return QLatin1String(name);
    }
    return QString();
}

double HostCamera::azimuth() const
{
    if (qAbs(m_direction.z()) > 0.9999f) {
        // Straight from above or below: the up vector tells the turn.
        const QVector3D u = m_direction.z() > 0 ? m_up : -m_up;
        return qRadiansToDegrees(std::atan2(u.x(), u.y()));
    }
    // The right view (1, 0, 0) gives 90, the left view -90 and the back view 180.
    return qRadiansToDegrees(std::atan2(m_direction.x(), -m_direction.y()));
}

double HostCamera::elevation() const
{
    // Rounding can leave z of a unit vector slightly above 1, and asin would then give NaN.
    return qRadiansToDegrees(std::asin(qBound(-1.0f, m_direction.z(), 1.0f)));
}

QMatrix4x4 HostCamera::planTransform(double width, double height) const
{
    // The camera's axes on the screen, from a pose whose height is kept
    // between 15 and 90 degrees (a plate seen edge-on would vanish).
    double elev = qBound(15.0, qAbs(elevation()), 90.0);
    const double az = qDegreesToRadians(azimuth());
    const double el = qDegreesToRadians(elev);
    const QVector3D dir(float(std::sin(az) * std::cos(el)), float(-std::cos(az) * std::cos(el)), float(std::sin(el)));
    const QVector3D forward = -dir;
    // The up vector on screen: the world z axis, or the plate's depth axis
    // straight from above.
    QVector3D worldUp(0, 0, 1);
    // Straight from above, the view line is parallel to z, so the cross product below would be
    // zero and leave no right-hand axis.
    if (elev > 89.99)
        worldUp = QVector3D(float(std::sin(az)), float(std::cos(az)), 0);
    const QVector3D right = QVector3D::crossProduct(forward, worldUp).normalized();
    const QVector3D screenUp = QVector3D::crossProduct(right, forward).normalized();
    // Item point (px, py) -> plate point X = px - w/2, Y = h/2 - py ->
    // screen (X.right, -(X.screenUp)) + centre.
    const float rx = right.x(), ry = right.y();
    const float ux = screenUp.x(), uy = screenUp.y();
    const float cx = float(width / 2), cy = float(height / 2);
    QMatrix4x4 m(rx, -ry, 0, 0, -ux, uy, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    QMatrix4x4 t;
    t.translate(cx, cy);
    QMatrix4x4 back;
    back.translate(-cx, -cy);
    // Applied from right to left: the centre goes to zero, the plan is projected, the centre goes
    // back. In the home pose (45 degrees) a plate 200 deep shrinks to about 141, with its edges at
    // 29 and 171.
    return t * m * back;
}

bool HostCamera::place(const QVector3D &direction, const QVector3D &up)
{
    if (!usable(direction) || !usable(up)) {
        qWarning("camera: pose refused, direction (%g, %g, %g), up (%g, %g, %g)", double(direction.x()),
                 double(direction.y()), double(direction.z()), double(up.x()), double(up.y()), double(up.z()));
        return false;
    }
    const QVector3D d = direction.normalized();
    const QVector3D u = up.normalized();
    // False stands for a refused pose and for an unchanged one, so orbit() announces only real
    // moves.
    if (near(d, m_direction) && near(u, m_up))
        return false;
    m_direction = d;
    m_up = u;
    emit changed();
    return true;
}

void HostCamera::setView(const QString &name)
{
    QVector3D d, u;
    if (!namedView(name, &d, &u)) {
        qInfo("camera: no view \"%s\"", qPrintable(name));
        return;
    }
    place(d, u);
    // Sent even when place() found the camera already there, so the listeners get the named pose
    // in any case.
    emit moved(m_direction, m_up);
}

void HostCamera::reset()
{
    setView(QStringLiteral("home"));
}

void HostCamera::orbit(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0))
        return;
    const QQuaternion turn = QQuaternion::fromAxisAndAngle(QVector3D(0, 0, 1), float(-dx * 0.3));
    QVector3D d = turn.rotatedVector(m_direction);
    QVector3D u = turn.rotatedVector(m_up);
    // Taken after the turn about z, so that the tilt uses the right-hand axis of the turned
    // camera. Both vectors get both rotations, which keeps the angle between them.
    const QVector3D right = QVector3D::crossProduct(-d, u).normalized();
    const QQuaternion tilt = QQuaternion::fromAxisAndAngle(right, float(dy * 0.3));
    d = tilt.rotatedVector(d);
    u = tilt.rotatedVector(u);
    if (place(d, u))
        emit moved(m_direction, m_up);
}

void HostCamera::followCube(const QVector3D &position, const QVector3D &upVector)
{
    // The cube's y becomes z and its z becomes -y. A cube camera at (0, 0, 5) with up (0, 1, 0)
    // gives direction (0, -5, 0) and up (0, 0, 1), which place() normalises to the front view.
    place(QVector3D(position.x(), -position.z(), position.y()), QVector3D(upVector.x(), -upVector.z(), upVector.y()));
}

namespace {
void setUpCamera(HostServices &services)
{
    auto *camera = new HostCamera(&services);
    QObject::connect(services.shell(), &HostShell::viewRequested, camera, &HostCamera::setView);
    services.addContextObject(QStringLiteral("hostCamera"), camera);
}
} // namespace

PLYVO_HOST_SERVICE(hostCamera, setUpCamera);
