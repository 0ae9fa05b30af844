#pragma once

class GameManager;

// The observer of the game model (the main scene): appearing fans, recovered live points and the
// application going to the background and coming back.
class GameManagerDelegate {
  public:
    virtual ~GameManagerDelegate() = default;

    virtual void otakuAppearedCallback(GameManager* manager, int kind) = 0;
    virtual void livePointRecoveredCallback(GameManager* manager) = 0;
    virtual void onEnterBackgroundCallback(GameManager* manager) = 0;
    virtual void onEnterForegroundCallback(GameManager* manager) = 0;
};
