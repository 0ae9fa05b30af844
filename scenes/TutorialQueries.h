#pragma once

// What the first-run tutorial asks of screens that the main scene knows only by their tab. A
// screen implements the query of its own; the main scene finds it among its content layers and
// never names the screen.

// The power-up screen.
class PowerupTutorialQuery {
  public:
    virtual ~PowerupTutorialQuery() = default;
    // The alert that follows a first purchase is on screen.
    virtual bool getIsOnFirstBuyAlertView() const = 0;
};

// The live screen.
class LiveTutorialQuery {
  public:
    virtual ~LiveTutorialQuery() = default;
    // The result page of the live just run is on screen.
    virtual bool isResultScreenNow() const = 0;
};
