/*
 * Keeps the whole text apart from the text drawn, so that each resize cuts afresh from the whole.
 * A new text is stored before showFitting measures it and is announced last; a resize only runs
 * showFitting again.
 */
#include "gui/widgets/summary_line.h"

#include "gui/widgets/announce.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QResizeEvent>

namespace talvex {

SummaryLine::SummaryLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("SummaryLine"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Any width will do: the text is cut to the room there is.
    setMinimumWidth(1);
    // Ignored keeps the label's size hint, which grows with its text, from setting the width the
    // layout gives it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAccessibleDescription(QCoreApplication::translate("SummaryLine", "How the last run ended"));
}

void SummaryLine::setSummary(const QString& text)
{
    if (text == m_summary) {
        return;
    }
    m_summary = text;
    setAccessibleName(text);
    showFitting();
    if (!text.isEmpty()) {
        announce(this, text);
    }
}

void SummaryLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showFitting();
}

void SummaryLine::showFitting()
{
    const QString shown =
        fontMetrics().elidedText(m_summary, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == m_summary ? QString() : m_summary);
}

} // namespace talvex
