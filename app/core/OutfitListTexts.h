#pragma once

#include "app/core/OutfitControls.h"

#include <QString>
#include <array>

// The current text of each of the twenty lists, as a step reads them.
class OutfitListTexts {
public:
    QString& operator[](OutfitList list) { return m_texts.at(static_cast<std::size_t>(list)); }
    const QString& operator[](OutfitList list) const { return m_texts.at(static_cast<std::size_t>(list)); }

private:
    std::array<QString, OutfitListCount> m_texts;
};
