// The compiled-in pictures: each one is found under its resource path and draws something at
// the sizes the window uses.
#include "gui/widgets/talvex_resources.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace talvex {
namespace {

// Counts the pixels that are mostly opaque.
int opaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
    }
    return count;
}

TEST(Resources, PathsWorkWithoutAskingFirst)
{
    // Code that names the resource paths directly (a window icon) needs no call beforehand.
    for (const char* path : {":/icons/talvex.svg", ":/icons/open.svg", ":/icons/copy.svg",
             ":/icons/matches.svg", ":/icons/differs.svg", ":/icons/not-computed.svg",
             ":/icons/missing.svg", ":/icons/warning.svg"}) {
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(path))) << path;
    }
}

TEST(Resources, PicturesDrawAtTheirSizes)
{
    struct PictureCase {
        const char* path = nullptr;
        QIcon (*icon)() = nullptr;
        QSize size;
    };
    const PictureCase cases[] = {
        {":/icons/talvex.svg", &applicationIcon, QSize(16, 16)},
        {":/icons/talvex.svg", &applicationIcon, QSize(32, 32)},
        {":/icons/talvex.svg", &applicationIcon, QSize(48, 48)},
        {":/icons/open.svg", &openFileIcon, QSize(16, 16)},
        {":/icons/copy.svg", &copyValueIcon, QSize(16, 15)},
        {":/icons/matches.svg", &matchesIcon, QSize(14, 14)},
        {":/icons/differs.svg", &differsIcon, QSize(14, 14)},
        {":/icons/not-computed.svg", &notComputedIcon, QSize(14, 14)},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.path);
        loadTalvexResources();
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(c.path)));
        const QIcon icon = c.icon();
        ASSERT_FALSE(icon.isNull());
        const QImage image = icon.pixmap(c.size).toImage();
        ASSERT_EQ(image.size(), c.size);
        const int opaque = opaquePixels(image);
        const int all = c.size.width() * c.size.height();
        // A picture, not an empty or a filled square.
        EXPECT_GT(opaque, all / 5);
        EXPECT_LT(opaque, all);
    }
}

} // namespace
} // namespace talvex
