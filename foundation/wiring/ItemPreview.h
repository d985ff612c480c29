#pragma once

// What the inventory asks of its try-on preview (the live doll on its vehicle with its kit,
// built by gameplay): the inventory holds the preview's component and reaches it through
// this interface.
class ItemPreview {
 public:
  virtual ~ItemPreview() = default;

  // Replace the preview's doll (keeping its pose unless `normalize`), vehicle or kit; -1 is
  // none for a vehicle or kit. Each stores the choice for the next run.
  virtual void createDoll(int id, bool normalize) = 0;
  virtual void createVehicle(int id) = 0;
  virtual void createKit(int id) = 0;
  // The stored doll, vehicle and, with `withKit`, kit on the preview.
  virtual void BuildStoredChoices(bool withKit) = 0;
  // Takes the doll and vehicle down (the kit goes with its doll).
  virtual void Clear() = 0;
  // Hides the doll and vehicle (behind a popup); shows them again 0.2 s of game time later.
  virtual void HideModelTest() = 0;
  virtual void ShowModelTest() = 0;
};
