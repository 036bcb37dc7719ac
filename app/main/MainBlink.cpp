#include "app/main/Main.h"

#include "forms/Label.h"
#include "forms/Timer.h"

// The blink of changed values. Whoever marks a label sets its Tag to "1" and
// then enables Timer4 and Timer5; the labels blink until the first tick of
// Timer5 shows them for good and clears the marks. The blink is the
// window's: a marked label blinks in whichever part it lies.

namespace {
const QString ChangedTag = QStringLiteral("1");
}

void Main::Timer4_Timer()
{
    // A label's own shown/hidden state is inverted, not what is on the screen:
    // a label inside a hidden panel or a window not shown yet still blinks in
    // step with the others.
    for (Label* label : findChildren<Label*>()) {
        if (label->tag() == ChangedTag)
            label->setHidden(!label->isHidden());
    }
}

void Main::Timer5_Timer()
{
    Timer4->setEnabled(false);
    for (Label* label : Frame4->AbilityValueLabels) {
        label->setVisible(true);
        label->setTag(QString());
    }
    for (Label* link : {Frame4->Label_NLDB, Frame4->Label_FZNL}) {
        link->setVisible(true);
        link->setTag(QString());
    }
    Timer5->setEnabled(false);
}
