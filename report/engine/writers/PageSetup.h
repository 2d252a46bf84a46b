#pragma once
// The page set-up every office file of the report gets: orientation and
// margins in points.

struct TPageSetup {
    int Orientation = 0;  // 0 portrait, any other value landscape
    double LeftMargin = 40, RightMargin = 40, TopMargin = 60, BottomMargin = 60;
    double HeaderDistance = 30, FooterDistance = 30;
};
