/*
 * Runs the leaderboard popup from opening to prize payment. Init shows the popup at once and
 * starts a board read whose callbacks fill the list later; meanwhile the ladder, bar and prize
 * offer are drawn from the local cup count. The offer kept in offered_ is what PressedPrize checks
 * before it opens the claim popup, and GivePrize pays and clears it.
 */
#include "versus/leaderboard/RankingUi.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/save/PlayerPersistentData.h"
#include "foundation/screens/NoticePanel.h"
#include "foundation/widgets/AnimatedButton.h"
#include "services/VelmoBridge.h"
#include "versus/leaderboard/CloudStoreManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

int Cups() {
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  return data ? data->PlayerCup() : 0;
}

}  // namespace

void RankingUi::Start() {
  if (popup) popup->gameObject().SetActive(false);
  // Claims are kept in the preferences, so buttons of prizes paid in earlier sessions go here;
  // GivePrize removes the one paid while the menu is running.
  for (int i = 0; i < rank_prizes::kCount; ++i)
    if (rank_prizes::Claimed(i) && takePrize[static_cast<std::size_t>(i)])
      engine::Object::Destroy(takePrize[static_cast<std::size_t>(i)].get());
}

void RankingUi::Init() {
  const VelmoBridge* facade = VelmoBridge::instance();
  if (!facade || !facade->HasInternet()) {
    NoticePanel::Instance().Show("Error Connect Internet");
    return;
  }
  const PlayerPersistentData* data = PlayerPersistentData::instance();
  // A missing save counts as never having played, and returning here is also what lets the code
  // below use data without another check.
  if (engine::PlayerPrefs::GetInt("IsFirstRanking", 0) == 0 || !data ||
      data->AmountPlayOnline() == 0) {
    NoticePanel::Instance().Show("You must play PvP to open ranking");
    return;
  }
  // LoadDataUser only appends, so without this a second opening would list the players twice.
  if (contentScroll)
    for (const auto& row : contentScroll->gameObject().children())
      engine::Object::Destroy(row.get());
  if (popup) {
    popup->gameObject().SetActive(true);
    engine::Transform& body = popup->transform();
    body.SetLocalScale(glm::vec3(0.0f));
    engine::DOScale(body, 1.0f, kScaleSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::TimeClock::Real);
  }
  Show(loadingObj, true);

  // Each Init takes the next number and its callbacks compare it with read_: if read 1 is still
  // running when read 2 starts, read_ is 2 and the late answer to 1 is ignored. The Ref is tested
  // first because this component may be gone by then.
  const int read = ++read_;
  const engine::Ref<RankingUi> self(*this);
  CloudStoreManager::Instance().GetDataUser(
      [self, read](const RankingPage& page) {
        if (!self || self->read_ != read) return;  // a newer Init asked again
        for (const RankingPage::Row& row : page.rows) self->LoadDataUser(row.place, row.user);
        if (self->myRankObj)
          self->myRankObj->Init(page.own.place, page.own.user.name, page.own.user.amountCup);
        Show(self->loadingObj, false);
      },
      [self, read](const BoardError& error) {
        if (!self || self->read_ != read) return;
        if (error.unreachable) NoticePanel::Instance().Show("Error Connect Internet");
      });

  const int cups = data->PlayerCup();
  ShowLadder(cups);
  if (progress) progress->SetValue(ProgressOf(cups));
  OfferPrize(cups);
}

void RankingUi::ShowLadder(int cups) {
  // At 230 cups step 2 is lit. From 700 cups up the rank is 7, past the last step (6), so every
  // step shows its dark image.
  const int lit = RankOfCups(cups);
  for (int i = 0; i < kLadderSteps; ++i) {
    Show(LightImage[static_cast<std::size_t>(i)], i == lit);
    Show(DarkImage[static_cast<std::size_t>(i)], i != lit);
  }
}

void RankingUi::OfferPrize(int cups) {
  offered_ = rank_prizes::Offered(cups);
  if (!offered_) return;
  const auto at = static_cast<std::size_t>(*offered_);
  Show(Fx[at], true);
  if (takePrize[at])
    if (auto* button = takePrize[at]->GetComponent<AnimatedButton>()) button->interactable = true;
}

void RankingUi::LoadDataUser(int index, const User& user) {
  if (!contentScroll) return;
  // The first three places have templates of their own; one that is not set falls back to the
  // common row below.
  const engine::Prefab& prefab = index == 1   ? rankChild01Prefab
                                 : index == 2 ? rankChild02Prefab
                                 : index == 3 ? rankChild03Prefab
                                              : rankChildPrefab;
  engine::GameObject* row =
      engine::Instantiate(prefab ? prefab : rankChildPrefab, contentScroll.get());
  if (!row) return;
  row->transform().SetLocalScale(glm::vec3(1.0f));
  if (auto* child = row->GetComponent<RankingChildUI>())
    child->Init(index, user.name, user.amountCup);
}

void RankingUi::PressedBackBtn() {
  if (!popup) return;
  // The callback holds a Ref to the popup's object instead of this, so it can tell at the end of
  // the tween whether there is still something to hide.
  const engine::Ref<engine::GameObject> object = popup->gameObject();
  engine::DOScale(popup->transform(), 0.0f, kScaleSeconds)
      .SetEase(engine::Ease::InBack)
      .SetUpdate(engine::TimeClock::Real)
      .OnComplete([object] {
        if (object) object->SetActive(false);
      });
}

void RankingUi::NotEnoughCup() {
  NoticePanel::Instance().Show("Win more PvP to earn this prize");
}

void RankingUi::HidePopUp() {
  Show(popupPresents, false);
}

void RankingUi::ShowClaimPopUp() {
  Show(popupPresents, true);
}

void RankingUi::PressedPrize(int index) {
  // An empty offer also differs from index, and this test comes first, so kCups is read only for
  // an index that Offered returned.
  if (offered_ != index || rank_prizes::Claimed(index) || Cups() < rank_prizes::kCups[index]) {
    NotEnoughCup();
    return;
  }
  if (!claimPopUp) return;
  claimPopUp->SetReward(index);
  claimPopUp->gameObject().SetActive(true);
}

void RankingUi::GivePrize(int index) {
  // Claim refuses an index out of range or a prize already paid, so takePrize is reached only with
  // 0 to 3 and a repeated call changes nothing.
  if (!rank_prizes::Claim(index)) return;
  const auto at = static_cast<std::size_t>(index);
  if (takePrize[at]) engine::Object::Destroy(takePrize[at].get());
  if (offered_ == index) offered_.reset();
  if (index == 0) ShowClaimPopUp();
}
