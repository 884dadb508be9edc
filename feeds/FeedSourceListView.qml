import QtQuick
import Ironvale.Components

// The news, forum and guide lists: the shared grouped list with its plain
// rows (title, picture or arrow, disclosure arrow).
GroupedListView { }
