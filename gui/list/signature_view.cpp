/*
 * Puts the result of a signature check into words and shows them in the bar. The text is built
 * from the state and the verdict, with strings from outside escaped first; the bar then takes its
 * icon and colour from a row state chosen for the same signature state. One text serves the label
 * and the accessible descriptions, so what is seen and what is read aloud agree.
 */
#include "gui/list/signature_view.h"

#include "gui/list/list_form.h"
#include "gui/list/row_state.h"
#include "gui/list/shown_name.h"
#include "gui/widgets/colours.h"
#include "gui/widgets/qt_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>

namespace talvex {

namespace {

// A user id, a fingerprint or gpg's reason comes from outside: shown as one line, escaped
// where it would break it.
QString outside(const std::string& text)
{
    return shownName(text);
}

// "7D2B 1F0A ...", as gpg prints it, so that it can be read against another copy.
QString fingerprintGroups(const std::string& fingerprint)
{
    // Escaping comes before grouping, so the spaces count shown characters. A fingerprint of 40
    // hex digits becomes ten groups with nine spaces, none in front.
    const QString whole = shownName(fingerprint);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && i % 4 == 0) {
            grouped += QLatin1Char(' ');
        }
        grouped += whole[i];
    }
    return grouped;
}

} // namespace

QString signatureText(const ListSignature& signature)
{
    const SignatureVerdict& verdict = signature.verdict;
    // The detached signature lies beside the list: its own name says which one it was.
    const std::size_t slash = signature.signatureFile.rfind('/');
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken. For
    // "lists/SUMS.asc" the slash is at 5 and the name starts at 6.
    const QString where = signature.clearsigned
        ? QCoreApplication::translate("SignatureView", "clearsigned")
        : QCoreApplication::translate("SignatureView", "in %1")
              .arg(shownName(signature.signatureFile.substr(slash + 1)));
    switch (signature.state) {
    case ListSignature::State::NotSigned:
        return QCoreApplication::translate("SignatureView",
            "Not signed: there is no signature beside the checksum file, and "
            "it is not clearsigned. Its values say only what its maker wrote.");
    case ListSignature::State::Good: {
        QString text = QCoreApplication::translate("SignatureView", "Good signature");
        // The signer and the note are optional and each brings its own separator, so the sentence
        // reads whole without them. Each piece is filled in before it is appended, so a percent
        // sign in the signer's name is never taken for a place marker.
        if (!verdict.signer.empty()) {
            text += QCoreApplication::translate("SignatureView", " from %1")
                        .arg(outside(verdict.signer));
        }
        text += QCoreApplication::translate("SignatureView", ", key fingerprint %1 (%2)")
                    .arg(fingerprintGroups(verdict.fingerprint), where);
        if (!verdict.note.empty()) {
            text += QStringLiteral("; %1").arg(outside(verdict.note));
        }
        return text + QLatin1Char('.');
    }
    case ListSignature::State::Bad:
        // Both values go into one arg call, which replaces %1 and %2 in a single pass. With
        // chained calls a "%2" inside the file name would be replaced too.
        return QCoreApplication::translate("SignatureView",
            "BAD signature (%1): %2. The checksum file is not what was "
            "signed, so none of its files is verified.")
            .arg(where, outside(verdict.reason));
    case ListSignature::State::NoPublicKey:
        return QCoreApplication::translate("SignatureView",
            "Signed (%1), but not by a key in your keyring: no public key %2. "
            "The files are checked, but who made the list is not known.")
            .arg(where, outside(verdict.keyId));
    }
    // Reached only by a value outside the four states, which gives an empty text.
    return {};
}

void showSignature(const ListWindowForm& form, const ListSignature& signature)
{
    RowState look = RowState::Done;
    switch (signature.state) {
    case ListSignature::State::NotSigned: look = RowState::Done; break;
    case ListSignature::State::Good: look = RowState::Ok; break;
    case ListSignature::State::Bad: look = RowState::Failed; break;
    case ListSignature::State::NoPublicKey: look = RowState::Unreadable; break;
    }
    const QString text = signatureText(signature);
    form.signatureLabel->setText(text);
    const QIcon icon = stateIcon(look);
    // An empty pixmap takes away the picture left from an earlier signature.
    form.signatureIcon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(16, 16));
    QPalette palette = form.signatureBar->palette();
    const QColor colour = stateColour(look);
    // Without a valid colour the palette goes back as it was, so turning the fill off is what
    // hides an earlier colour.
    form.signatureBar->setAutoFillBackground(colour.isValid());
    if (colour.isValid()) {
        setBackgroundWithText(palette, QPalette::Window, QPalette::WindowText, colour);
    }
    form.signatureBar->setPalette(palette);
    form.signatureBar->setAccessibleName(QCoreApplication::translate("SignatureView", "Signature"));
    form.signatureBar->setAccessibleDescription(text);
    form.signatureLabel->setAccessibleName(text);
    form.signatureBar->show();
}

void hideSignature(const ListWindowForm& form)
{
    // The icon and colours may stay as they are, because showSignature sets them anew before it
    // shows the bar.
    form.signatureLabel->clear();
    form.signatureBar->hide();
}

} // namespace talvex
