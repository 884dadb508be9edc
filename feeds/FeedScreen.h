#pragma once

#include "FeedItem.h"
#include "FeedSectionsModel.h"
#include "ui/Screen.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

class FeedParser;
class Services;

// The feed reader: one RSS or Atom feed, newest item first, one section per item (title above,
// text or picture, date below), in one of two styles: the humour site's feed from the main
// menu ("HumourFeedScreen") or the feed a news, forum or guide row points at ("SourceFeedScreen").
// The opener sets `feedAddress` (QObject::setProperty("feedAddress", address)) before
// pushing; a tap opens the item's link in BrowserScreen and marks the item
// read in the local store (kept across runs). The feed itself is not cached.
class FeedScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screen factory")
    Q_PROPERTY(Style style READ style CONSTANT)
    Q_PROPERTY(QString feedAddress READ feedAddress WRITE setFeedAddress NOTIFY feedAddressChanged)
    Q_PROPERTY(FeedSectionsModel *sections READ sections CONSTANT)
    Q_PROPERTY(qreal tableOpacity READ tableOpacity NOTIFY tableStateChanged)
    Q_PROPERTY(bool tableEnabled READ tableEnabled NOTIFY tableStateChanged)
    Q_PROPERTY(int rowEntrance READ rowEntrance CONSTANT)
    // Goes up by one whenever the rows should play their entrance.
    Q_PROPERTY(int entranceRevision READ entranceRevision NOTIFY tableStateChanged)
public:
    enum class Style {
        Humour, // picture and post items shown as their pictures, no arrow, white headers
        Source, // every item as text, the disclosure arrow, black headers with cyan text
    };
    Q_ENUM(Style)

    FeedScreen(Services &services, Style style, QObject *parent = nullptr);
    ~FeedScreen() override;

    Style style() const { return m_style; }

    QString feedAddress() const { return m_feedAddress; }
    void setFeedAddress(const QString &address);
    FeedSectionsModel *sections() { return &m_sections; }
    qreal tableOpacity() const { return m_dimmed ? 0.3 : 1.0; }
    bool tableEnabled() const { return !m_dimmed; }
    int rowEntrance() const { return m_rowEntrance; }
    int entranceRevision() const { return m_entranceRevision; }

    const QList<FeedItem> &parsedItems() const { return m_parsedItems; }
    const QList<FeedItem> &itemsToDisplay() const { return m_itemsToDisplay; }
    FeedParser *feedParser() const { return m_feedParser; }

    void setUp() override;
    void aboutToHide() override;

    // The refresh button: read the feed again, the old rows dimmed meanwhile.
    Q_INVOKABLE void refresh();
    void updateTableWithParsedItems();
    // Row height of a section's row.
    int countChars(int section) const;
    // A tap on a section's row: its link in the in-app browser.
    Q_INVOKABLE void tapRow(int section);

signals:
    void feedAddressChanged();
    void tableStateChanged();

private:
    // What sets the two styles apart.
    struct Look
    {
        bool pictures = false;       // picture items shown as pictures
        qreal rowFontSize = 20;      // "GravenCondC" at this size
        bool disclosure = false;     // the disclosure arrow on every row
        bool blackHeaders = false;   // headers tinted black (else the row tint)
        QColor headerText = QColor(Qt::white);
        QString footerFont;          // family of the date
    };
    static Look lookOf(Style style);

    void startParser();
    void parsedFeedInfo(const FeedInfo &info);
    void parsingFinished();
    void parsingFailed(const QString &error);
    void endLoading();
    void rebuildSections();
    FeedSection buildSection(int section) const;
    // The feed's address as the store keeps it.
    QString feedKey() const;
    void rememberItems();
    // The rows of the items opened (m_readItems) shown as read.
    void showReadMarks();
    // The host of `feedAddress`: the title of a feed that names none.
    QString fallbackTitle() const;

    Style m_style;
    Look m_look;
    QString m_feedAddress;
    FeedParser *m_feedParser = nullptr;
    QList<FeedItem> m_parsedItems;
    QList<FeedItem> m_itemsToDisplay;
    QSet<QString> m_readItems; // keys of the items opened before
    FeedSectionsModel m_sections;
    QString m_feedTitle;
    int m_rowEntrance = 2;
    int m_entranceRevision = 0;
    bool m_dimmed = false;
    bool m_overlayShown = false;
};
