#pragma once

#include "forms/Form.h"

// Stands in for Main where a window only needs a loaded main window of
// Main's size to place itself by, minimise or restore.
class MainStandIn : public Form {
public:
    MainStandIn()
    {
        setObjectName(QStringLiteral("Main"));
        setClientSizeTwips(4710, 6900);
    }
};
