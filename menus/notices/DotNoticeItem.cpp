/*
 * Ties a menu dot to the notice controller from waking to destruction.
 */
#include "menus/notices/DotNoticeItem.h"

#include <algorithm>

#include "foundation/wiring/ServiceSlot.h"
#include "menus/notices/NoticeItemController.h"

bool DotNoticeItem::Lists(ItemType type) const {
  return std::find(items.begin(), items.end(), type) != items.end();
}

void DotNoticeItem::Awake() {
  NoticeItemController::Instance().Register(*this);
}

void DotNoticeItem::OnDestroy() {
  // The controller may be gone first; then there is nothing to leave.
  if (NoticeItemController* notices = ServiceSlot<NoticeItemController>::registered())
    notices->Unregister(*this);
}
