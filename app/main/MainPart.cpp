#include "app/main/MainPart.h"

#include "forms/Colors.h"
#include "forms/FormStyle.h"
#include "forms/Label.h"

namespace {

const QColor PaleGreen = Colors::rgb(204, 232, 207);
const QColor FrameCaption = Colors::rgb(64, 64, 64);

} // namespace

MainPart::MainPart(QWidget* window, const char* name, const QString& caption)
    : Frame(window), LayoutBuilder(this)
{
    setObjectName(QString::fromLatin1(name));
    setCaption(caption);
    setCaptionColor(FrameCaption);
    setBackColor(PaleGreen);
}

void MainPart::styleResult(Label* result)
{
    result->setBorder(true);
    // The boxes are sized for digits and signs half as wide as a Chinese
    // character: "中投+11跑动+10" just fills 有鞋装's. The window font's are
    // wider, and the box cannot grow past its frame, so its digits are the
    // narrow ones of the same family.
    result->setFont(FormStyle::withHalfWidthLatin(result->font()));
    // One line: a wrapped second attribute would fall below the box and
    // vanish.
    result->setWordWrap(false);
    result->setEnabled(false);
    // Hidden until its row is finished, as the reset at each character
    // leaves it. The row's lists were to cover it until then, but it is
    // taller than designed, to show a line of the window font whole, and
    // would show below them.
    result->setVisible(false);
}
