#include "gui/window/earlier_values.h"

#include "gui/window/main_form.h"
#include "gui/window/run_summary.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace talvex {

bool namesTheSame(const RunSubject& now, const RunSubject& then)
{
    if (now.mode != then.mode || now.input != then.input || now.hmac != then.hmac) {
        return false;
    }
    if (then.hmac && (now.keySource != then.keySource || now.key != then.key)) {
        return false;
    }
    // A run that compared nothing holds values a new comparison leaves as they are.
    return !then.compared ||
        (now.compareMode == then.compareMode && now.comparison == then.comparison);
}

void watchForEarlierValues(const MainForm& ui, RunSummary& summary)
{
    const MainForm* const form = &ui;
    RunSummary* const watched = &summary;
    const auto check = [form, watched] {
        if (watched->subject()) {
            watched->setEarlier(!namesTheSame(subjectOfForm(*form), *watched->subject()));
        }
    };
    for (QLineEdit* box : {ui.textBox1, ui.CompareBox, ui.HMACBox}) {
        QObject::connect(box, &QLineEdit::textChanged, box, check);
    }
    QObject::connect(ui.radioButton2, &QRadioButton::toggled, ui.radioButton2, check);
    QObject::connect(ui.HMACCheck, &QCheckBox::toggled, ui.HMACCheck, check);
    for (QAction* choice :
        {ui.compareHashItem, ui.compareFileItem, ui.hmacTextItem, ui.hmacFileItem}) {
        QObject::connect(choice, &QAction::toggled, choice, check);
    }
}

} // namespace talvex
