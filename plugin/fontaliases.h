// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

// Font families that the components name although a Linux desktop seldom has
// them. Where the system lacks one, text asking for it is drawn with the
// bundled Source Han Sans instead of whatever serif fallback the system picks
// (and Chinese text never shows empty boxes); a system that has the family
// keeps it.
namespace PlyvoFonts {
inline QStringList systemFamilies()
{
    return {QStringLiteral("SimSun"), QStringLiteral("Microsoft YaHei UI")};
}

inline QStringList bundledFamilies()
{
    return {QStringLiteral("Source Han Sans SC Normal"), QStringLiteral("Source Han Sans SC")};
}

// The families of systemFamilies() that `installed` lacks (names compare
// without regard to case, as the font database does).
inline QStringList missingFamilies(const QStringList &installed)
{
    QStringList missing;
    for (const QString &family : systemFamilies()) {
        if (!installed.contains(family, Qt::CaseInsensitive))
            missing << family;
    }
    return missing;
}

// Maps every missing family onto the bundled font; returns the mapped ones.
inline QStringList aliasMissingFamilies(const QStringList &installed)
{
    const QStringList missing = missingFamilies(installed);
    for (const QString &family : missing)
        QFont::insertSubstitutions(family, bundledFamilies());
    return missing;
}
} // namespace PlyvoFonts
