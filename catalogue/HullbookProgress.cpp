#include "HullbookProgress.h"

HullbookProgress &HullbookProgress::shared()
{
    static HullbookProgress progress;
    return progress;
}
