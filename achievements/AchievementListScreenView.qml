import QtQuick
import Ironvale.Components

// The achievement catalogue: the shared grouped list with achievement rows.
GroupedListView {
    id: view
    cellComponent: Component { AchievementRowView { } }
}
