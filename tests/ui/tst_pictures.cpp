// The bundled pictures at both scales: each "<stem>.<ext>" under :/images has
// its "<stem>@2x.<ext>" (the file a Qt Quick Image takes on a 2x display) at
// exactly twice its size, and no @2x file is without its picture.
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureAtBothScales()
    {
        static const QRegularExpression doubled(u"^(.+)@2x(\\.[a-z]+)$"_s);
        QStringList names;
        for (QDirIterator it(u":/images"_s, QDir::Files); it.hasNext();)
            names << it.next().section(u'/', -1);
        QVERIFY(!names.isEmpty());

        QStringList problems;
        for (const QString &name : std::as_const(names)) {
            const auto match = doubled.match(name);
            if (match.hasMatch()) {
                if (!names.contains(match.captured(1) + match.captured(2)))
                    problems << name + u": no picture at one scale"_s;
                continue;
            }
            const QString twice = QFileInfo(name).completeBaseName() + u"@2x."_s + QFileInfo(name).suffix();
            if (!names.contains(twice)) {
                problems << name + u": no @2x file"_s;
                continue;
            }
            const QSize one = QImageReader(u":/images/"_s + name).size();
            const QSize two = QImageReader(u":/images/"_s + twice).size();
            if (one.isEmpty() || two != one * 2)
                problems << u"%1: %2x%3, its @2x %4x%5"_s.arg(name).arg(one.width()).arg(one.height())
                                .arg(two.width()).arg(two.height());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
