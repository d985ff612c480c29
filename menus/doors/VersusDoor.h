#pragma once

// The menu's door to the versus match. The versus subsystem registers its own through Seam
// while it stands; until then the door reports closed, the hub hides its button, and a call
// that still arrives does nothing.
class VersusDoor {
 public:
  virtual ~VersusDoor() = default;

  // The versus match stands.
  virtual bool open() const { return false; }
  // Starts the opponent search.
  virtual void StartMatchSearch() {}
};
