#pragma once

#include "kit/KitExport.h"

#include <QValidator>

// The input rules of the kit's single-line boxes (TextBox, EditableCombo):
// - whatever reaches the box (typing, pasting, code) loses its line breaks and
//   the characters GBK has no code for, the rest going in, so a box holds only
//   what a GBK file can keep;
// - the user cannot make the text longer than the maximum length (characters;
//   0 for none): a paste is cut to fit. A text set by code is kept whole even
//   when longer, so a damaged value loaded from a file is shown and saved back
//   as it is, not silently shortened.
// The box tells the validator its text after every change and marks its own
// code assignments.
class KVT_KIT_EXPORT BoxTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    void setMaxLength(int characters) { m_maxLength = characters; }
    int maxLength() const { return m_maxLength; }
    void setAccepted(const QString& text) { m_accepted = text; }
    void setCodeAssignment(bool on) { m_byCode = on; }

    State validate(QString& input, int& pos) const override;

private:
    int m_maxLength = 0;
    QString m_accepted;
    bool m_byCode = false;
};
