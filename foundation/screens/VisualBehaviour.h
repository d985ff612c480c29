#pragma once

// A screen's visual behaviour as a settings asset; the wipe is the one kind. Neither carries
// settings of its own.
class VisualBehaviour {
 public:
  virtual ~VisualBehaviour() = 0;
};

inline VisualBehaviour::~VisualBehaviour() = default;

class Wipe : public VisualBehaviour {};
