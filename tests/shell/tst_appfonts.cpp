/*
 * Checks that after AppFonts::install() the regular and the bold family both resolve to Roboto
 * Condensed, and skips where its bold file is not found.
 */
#include "AppFonts.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestAppFonts : public QObject
{
    Q_OBJECT

private slots:
    void bothFamiliesDrawWithRobotoCondensed()
    {
        bool installed = false;
        // The file name is appended directly, so a search folder has to end in a slash.
        for (const QString &folder : AppFonts::searchFolders())
            installed = installed || QFile::exists(folder + u"RobotoCondensed-Bold.ttf"_s);
        if (!installed)
            QSKIP("fonts-roboto is not installed");

        QCOMPARE(AppFonts::install(), u"Roboto Condensed"_s);
        QFont regular(AppFonts::Regular);
        // QFontInfo reports the font really matched; QFont would only repeat the requested name.
        QCOMPARE(QFontInfo(regular).family(), u"Roboto Condensed"_s);
        QFont bold(AppFonts::Bold);
        bold.setBold(true);
        const QFontInfo boldInfo(bold);
        QCOMPARE(boldInfo.family(), u"Roboto Condensed"_s);
        QVERIFY(boldInfo.bold());
    }
};

QTEST_MAIN(TestAppFonts)
#include "tst_appfonts.moc"
