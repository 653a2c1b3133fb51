// The product's web addresses, kept in one place: the About box links to both.
#pragma once

#include <QString>
#include <QUrl>

namespace talvex {

inline QUrl productHomePage()
{
    return QUrl(QStringLiteral("https://talvex.org"));
}

// The support page lives on the home page's site.
inline QUrl productSupportPage()
{
    return productHomePage().resolved(QUrl(QStringLiteral("/support")));
}

} // namespace talvex
