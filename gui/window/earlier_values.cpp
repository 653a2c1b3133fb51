/*
 * Compares what the form names now with the subject of the last run, and tells the summary which
 * part, if any, has changed. One check is connected to the boxes and mode switches; it rebuilds
 * the present subject from the form each time, so changing a box back clears the mark again.
 */
#include "gui/window/earlier_values.h"

#include "gui/window/main_form.h"
#include "gui/window/run_summary.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace talvex {

bool namesTheSameInput(const RunSubject& now, const RunSubject& then)
{
    if (now.mode != then.mode || now.input != then.input || now.hmac != then.hmac) {
        return false;
    }
    // The key counts only when the run used HMAC; without it, an edited key box makes no
    // difference.
    return !then.hmac || (now.keySource == then.keySource && now.key == then.key);
}

bool namesTheSameComparison(const RunSubject& now, const RunSubject& then)
{
    // A run that compared nothing holds values a new comparison leaves as they are.
    return !then.compared ||
        (now.compareMode == then.compareMode && now.comparison == then.comparison);
}

void watchForEarlierValues(const MainForm& ui, RunSummary& summary)
{
    const MainForm* const form = &ui;
    RunSummary* const watched = &summary;
    // The check holds plain pointers, so the form and the summary must outlive the connected
    // controls' signals. Input is tested first: when both input and comparison differ, Input is
    // reported.
    const auto check = [form, watched] {
        const std::optional<RunSubject>& then = watched->subject();
        if (!then) {
            return;
        }
        const RunSubject now = subjectOfForm(*form);
        if (!namesTheSameInput(now, *then)) {
            watched->setEarlier(RunSummary::Earlier::Input);
        } else if (!namesTheSameComparison(now, *then)) {
            watched->setEarlier(RunSummary::Earlier::Comparison);
        } else {
            watched->setEarlier(RunSummary::Earlier::No);
        }
    };
    for (QLineEdit* box : {ui.textBox1, ui.CompareBox, ui.HMACBox}) {
        QObject::connect(box, &QLineEdit::textChanged, box, check);
    }
    // The two radio buttons exclude each other, so one of them toggles on a switch either way.
    QObject::connect(ui.radioButton2, &QRadioButton::toggled, ui.radioButton2, check);
    QObject::connect(ui.HMACCheck, &QCheckBox::toggled, ui.HMACCheck, check);
    for (QAction* choice :
        {ui.compareHashItem, ui.compareFileItem, ui.hmacTextItem, ui.hmacFileItem}) {
        QObject::connect(choice, &QAction::toggled, choice, check);
    }
}

} // namespace talvex
