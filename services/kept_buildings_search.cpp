#include "kept_buildings_search.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "kept_buildings_bound.h"
#include "mix_evaluation.h"

namespace quorvel {
namespace {

// A box of mixes: S1..S2 buildings in all, U1..U2 universities, L1..L2
// libraries, the ley lines being the rest, and at least the kept ones.
struct Box {
  std::int32_t S1, S2, U1, U2, L1, L2;
};

std::int32_t Total(const BuildingMix& mix) {
  return static_cast<std::int32_t>(std::int64_t{mix.LeyLines} + mix.Universities + mix.Libraries);
}

// The order of ties as a key: buildings in all, universities, libraries.
std::tuple<std::int32_t, std::int32_t, std::int32_t> TieKey(std::int32_t total,
                                                            std::int32_t universities,
                                                            std::int32_t libraries) {
  return {total, universities, libraries};
}

class KeptSearch {
 public:
  KeptSearch(const CandidateSettings& settings, const KeptBuildings& kept)
      : settings_(settings),
        kept_(kept),
        housesKept_(std::max(kept.Houses, 0)),
        nonMagePeople_(settings.UseNonMagePeople ? settings.NonMagePeople : 0),
        bound_(settings),
        evaluator_(ScientistsCountMethod::Fast) {
    // The houses and people of a number of buildings do not depend on the
    // non-mage people; without them no mix's mages can fall so far below
    // zero that its power is undefined.
    peopleSettings_ = settings;
    peopleSettings_.UseNonMagePeople = false;
    peopleSettings_.NonMagePeople = 0;
  }

  KeptBuildingsBest Run(std::span<const BuildingMix> seeds) {
    const BuildingMix& k = kept_.Buildings;
    if (k.LeyLines < 0 || k.Universities < 0 || k.Libraries < 0) {
      throw std::invalid_argument("a mix to keep has no negative buildings");
    }
    const std::int64_t first = std::int64_t{k.LeyLines} + k.Universities + k.Libraries;
    const std::int64_t land = std::int64_t{settings_.Acres} - settings_.FixedBuildings;
    if (first <= land && HousesAt(static_cast<std::int32_t>(first)) >= housesKept_) {
      first_ = static_cast<std::int32_t>(first);
      last_ = MostBuildings(static_cast<std::int32_t>(land));
      people_.assign(static_cast<std::size_t>(last_ - first_) + 1, kUnknown);
      for (const BuildingMix& seed : seeds) {
        const BuildingMix mix = Kept(seed);
        Consider(Total(mix), mix.Universities, mix.Libraries);
      }
      Search();
    }
    KeptBuildingsBest best;
    best.Counts = counts_;
    if (best_) {
      best.Mix = best_->Mix;
      best.Figures = best_->Figures;
    }
    return best;
  }

 private:
  static constexpr std::int32_t kUnknown = std::numeric_limits<std::int32_t>::min();

  struct Found {
    BuildingMix Mix;
    Evaluation Figures;
  };

  std::optional<Evaluation> Evaluate(const CandidateSettings& settings, const BuildingMix& mix) {
    ++counts_.Evaluations;
    return evaluator_.Evaluate(settings, mix);
  }

  // The houses of a mix of `total` buildings, and its people, as the model
  // gives them: every mix of that many buildings has the same.
  Evaluation HousesAndPeople(std::int32_t total) {
    const std::optional<Evaluation> e = Evaluate(peopleSettings_, {0, 0, total});
    if (!e) throw std::logic_error("the houses of a number of buildings are undefined");
    return *e;
  }
  std::int32_t HousesAt(std::int32_t total) { return HousesAndPeople(total).Houses; }

  std::int32_t PeopleAt(std::int32_t total) {
    std::int32_t& people = people_[static_cast<std::size_t>(total - first_)];
    if (people == kUnknown) people = HousesAndPeople(total).Population;
    return people;
  }

  // The most buildings in all that still leave the kept houses: the houses
  // fall as the buildings grow, so the last such count is found by halving.
  std::int32_t MostBuildings(std::int32_t land) {
    std::int32_t low = first_, high = land;  // HousesAt(low) >= kept houses
    while (low < high) {
      const std::int32_t middle = low + (high - low + 1) / 2;
      if (HousesAt(middle) >= housesKept_) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  // The nearest mix that keeps everything: each building raised to the
  // kept count, and buildings beyond the most that leave the kept houses
  // taken away again, the ley lines first, down to the kept counts.
  BuildingMix Kept(const BuildingMix& seed) const {
    const BuildingMix& k = kept_.Buildings;
    BuildingMix mix{std::max(seed.LeyLines, k.LeyLines),
                    std::max(seed.Universities, k.Universities),
                    std::max(seed.Libraries, k.Libraries)};
    std::int64_t excess = std::int64_t{mix.LeyLines} + mix.Universities + mix.Libraries - last_;
    for (std::int32_t BuildingMix::*kind :
         {&BuildingMix::LeyLines, &BuildingMix::Universities, &BuildingMix::Libraries}) {
      const std::int64_t taken = std::min<std::int64_t>(excess, mix.*kind - k.*kind);
      if (taken <= 0) continue;
      mix.*kind -= static_cast<std::int32_t>(taken);
      excess -= taken;
    }
    return mix;
  }

  void Consider(std::int32_t total, std::int32_t universities, std::int32_t libraries) {
    const BuildingMix mix{total - universities - libraries, universities, libraries};
    const std::optional<Evaluation> e = Evaluate(settings_, mix);
    if (!e || !IsSoundMix(*e) || e->Houses < housesKept_) return;
    if (best_ && (e->Power < best_->Figures.Power ||
                  (e->Power == best_->Figures.Power && !ComesFirstAmongTies(mix, best_->Mix)))) {
      return;
    }
    best_ = Found{mix, *e};
    // A power of best or less rounds from below best + ½; below best − ½
    // it cannot even tie.
    logToBeat_ = KeptBuildingsBound::LogOf(e->Power + 0.5);
    logToTie_ = KeptBuildingsBound::LogOf(e->Power - 0.5);
  }

  // Whether no mix of the box can take the best's place.
  bool Dropped(const PowerBound& bound, const Box& box) const {
    if (!bound.Defined) return false;
    if (!best_) return bound.Log < KeptBuildingsBound::LogOf(0.5);
    if (bound.Log < logToTie_) return true;
    return bound.Log < logToBeat_ &&
           TieKey(box.S1, box.U1, box.L1) >
               TieKey(Total(best_->Mix), best_->Mix.Universities, best_->Mix.Libraries);
  }

  void Search() {
    std::vector<Box> boxes;
    const BuildingMix& k = kept_.Buildings;
    boxes.push_back({first_, last_, k.Universities, last_ - k.LeyLines - k.Libraries, k.Libraries,
                     last_ - k.LeyLines - k.Universities});
    while (!boxes.empty()) {
      Box box = boxes.back();
      boxes.pop_back();
      // The kept ley lines cut the box: U + L at most S2 less them.
      const std::int32_t cap = box.S2 - k.LeyLines;
      box.U2 = std::min(box.U2, cap - box.L1);
      box.L2 = std::min(box.L2, cap - box.U1);
      if (box.U1 > box.U2 || box.L1 > box.L2) continue;
      if (box.S1 == box.S2 && box.U1 == box.U2 && box.L1 == box.L2) {
        Consider(box.S1, box.U1, box.L1);
        continue;
      }
      ++counts_.Boxes;
      const PowerBound bound = BoundOf(box, cap);
      if (Dropped(bound, box)) continue;
      Split(box, bound, boxes);
    }
  }

  PowerBound BoundOf(const Box& box, std::int32_t cap) {
    const std::int32_t mostPeople = PeopleAt(box.S1);
    const std::int32_t fewestPeople = PeopleAt(box.S2);
    const SliceTerms slice{static_cast<double>(mostPeople) - nonMagePeople_,
                           static_cast<double>(fewestPeople), static_cast<double>(box.S2)};
    const UniversityLibraryBox ul{static_cast<double>(box.U1), static_cast<double>(box.U2),
                                  static_cast<double>(box.L1), static_cast<double>(box.L2),
                                  static_cast<double>(cap)};
    const SliceSpan span{static_cast<double>(mostPeople) - fewestPeople,
                         static_cast<double>(box.S2) - box.S1};
    return bound_.Over(slice, ul, span);
  }

  // Halves the box across the width that adds most to its bound (any width
  // left where there is no bound), the lower half searched first.
  static void Split(const Box& box, const PowerBound& bound, std::vector<Box>& boxes) {
    const double fromS =
        box.S2 > box.S1 ? (bound.Defined ? bound.FromSlices : box.S2 - box.S1) : -1;
    const double fromU =
        box.U2 > box.U1 ? (bound.Defined ? bound.FromUniversities : box.U2 - box.U1) : -1;
    const double fromL =
        box.L2 > box.L1 ? (bound.Defined ? bound.FromLibraries : box.L2 - box.L1) : -1;
    Box low = box, high = box;
    if (fromS >= fromU && fromS >= fromL) {
      low.S2 = box.S1 + (box.S2 - box.S1) / 2;
      high.S1 = low.S2 + 1;
    } else if (fromU >= fromL) {
      low.U2 = box.U1 + (box.U2 - box.U1) / 2;
      high.U1 = low.U2 + 1;
    } else {
      low.L2 = box.L1 + (box.L2 - box.L1) / 2;
      high.L1 = low.L2 + 1;
    }
    boxes.push_back(high);
    boxes.push_back(low);
  }

  const CandidateSettings& settings_;
  CandidateSettings peopleSettings_;
  const KeptBuildings& kept_;
  // Houses below zero are no gub: a mix must keep at least none.
  std::int32_t housesKept_;
  std::int32_t nonMagePeople_;
  KeptBuildingsBound bound_;
  CandidateEvaluator evaluator_;
  KeptSearchCounts counts_;
  std::int32_t first_ = 0;            // buildings in all of the fewest that keep everything
  std::int32_t last_ = -1;            // and of the most that still leave the kept houses
  std::vector<std::int32_t> people_;  // P(first_ + i), kUnknown until needed
  std::optional<Found> best_;
  double logToBeat_ = 0;
  double logToTie_ = 0;
};

}  // namespace

bool ComesFirstAmongTies(const BuildingMix& a, const BuildingMix& b) {
  return TieKey(Total(a), a.Universities, a.Libraries) <
         TieKey(Total(b), b.Universities, b.Libraries);
}

KeptBuildingsBest BestKeepingBuildings(const CandidateSettings& settings, const KeptBuildings& kept,
                                       std::span<const BuildingMix> seeds) {
  return KeptSearch(settings, kept).Run(seeds);
}

}  // namespace quorvel
