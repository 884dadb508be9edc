#pragma once

#include <functional>
#include <optional>

#include "ui/ShowCell.h"
#include "ui/ViewState.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One section of the feed reader's table: header, the single row, footer.
struct FeedSection
{
    LabelState header;
    QColor headerTint;
    ShowCell cell;
    bool picture = false; // the row shows cell.icon2 as a picture over the whole row
    LabelState footer;
    QColor footerTint;
    bool read = false; // the item was opened before
};

// The reader's sections, one per item, in display order.
class FeedSectionsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a feed reader")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role {
        HeaderRole = Qt::UserRole + 1, // LabelState: the section's title
        HeaderTintRole,                // QColor behind the header
        CellRole,                      // ShowCell: the row
        PictureRole,                   // bool: a picture row
        FooterRole,                    // LabelState: the date
        FooterTintRole,                // QColor behind the footer
        ReadRole,                      // bool: the item was opened before
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Builds the section at a position, when it is first asked for.
    using Builder = std::function<FeedSection(int section)>;

    int count() const { return int(m_sections.size()); }
    const FeedSection &at(int section) const;
    // `count` sections, each built by `build` once, when first shown or asked
    // for: a feed of tens of thousands of items costs only the rows on screen.
    void setSections(int count, Builder build);
    void setRead(int section, bool read);

signals:
    void countChanged();

private:
    Builder m_build;
    mutable QList<std::optional<FeedSection>> m_sections;
};
