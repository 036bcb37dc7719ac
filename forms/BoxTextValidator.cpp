#include "forms/BoxTextValidator.h"

#include "platform/TextRules.h"

// Qt's line control takes the text a validator hands back, so dropping
// characters here filters typing, pasting and code alike.
QValidator::State BoxTextValidator::validate(QString& input, int& pos) const
{
    const QString kept = TextRules::singleLineGbk(input);
    if (kept.size() != input.size()) {
        pos = static_cast<int>(TextRules::singleLineGbk(input.left(pos)).size());
        input = kept;
    }
    if (m_maxLength > 0 && !m_byCode) {
        const qsizetype allowed = std::max<qsizetype>(m_maxLength, m_accepted.size());
        const qsizetype excess = input.size() - allowed;
        if (excess > 0) {
            // The new characters end at the cursor: drop the last of them.
            const qsizetype cut = std::min<qsizetype>(excess, pos);
            input.remove(pos - cut, cut);
            pos -= static_cast<int>(cut);
            if (input.size() > allowed)
                input.truncate(allowed);
        }
    }
    return Acceptable;
}
