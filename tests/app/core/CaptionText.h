#pragma once

#include "app/core/AbilityCaptions.h"

#include <QString>
#include <QStringList>

// Twelve captions written as one text, separated by commas, so a data row
// holds a whole build and an empty caption stays visible (",,").
inline BaseSettings::AbilityCaptions captions(const QString& text)
{
    const QStringList parts = text.split(u',');
    BaseSettings::AbilityCaptions result;
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<qsizetype>(i) < parts.size() ? parts[static_cast<qsizetype>(i)] : QString();
    return result;
}

inline QString text(const BaseSettings::AbilityCaptions& captions)
{
    QStringList parts;
    for (const QString& caption : captions)
        parts.append(caption);
    return parts.join(u',');
}
