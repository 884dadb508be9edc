import QtQuick
import Ironvale.Components

// The clan search: the clans found on the chosen region, 100 points a row.
RegionSearchView {
}
