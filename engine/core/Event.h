#pragma once

namespace engine {

class Node;

// What a touch handler learns besides the touch: the node its listener belongs to (null for a
// listener of fixed priority).
class Event {
  public:
    explicit Event(Node* currentTarget) : currentTarget_(currentTarget) {}
    Node* getCurrentTarget() const { return currentTarget_; }

  private:
    Node* currentTarget_;
};

}  // namespace engine
