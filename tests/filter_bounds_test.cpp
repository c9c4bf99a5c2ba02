// Each formula the filter decides in doubles, measured against the extended
// computation of the same text: the distance between the two must stay
// within the bound the filter decides with, on random gubs and candidates
// across the domain, the largest lands and building counts among them. A
// bound counted too small for its formula (an operation forgotten, a
// constant taken as exact) shows here as a distance beyond it.

#include <gtest/gtest.h>

#include <cmath>

#include "candidate_fixtures.h"
#include "optimiser/bounded_kernel.h"
#include "optimiser/candidate_evaluator.h"
#include "optimiser/candidate_filter.h"
#include "optimiser/exact_kernel.h"
#include "optimiser/model_formulas.h"
#include "optimiser/scientists_count.h"

namespace quorvel {
namespace {

using testing_fixtures::RandomGubs;

Extended Distance(Extended a, Extended b) { return a > b ? a - b : b - a; }

// Gubs in the filter's domain, each with the filter's bounds for it.
class BoundsOnRandomGubs : public testing::Test {
 protected:
  // The next gub the filter decides for: every race and facility set, lands
  // up to twice the largest.
  CandidateSettings NextGub() {
    while (true) {
      CandidateSettings s = gubs_.NextGub(1000000);
      s.UseNonMagePeople = false;
      filter_.Use(s);
      if (filter_.InDomain()) return s;
    }
  }

  // Whole numbers for a candidate's counts: mostly a search's, sometimes
  // near the largest the domain takes.
  std::int64_t Count(std::int32_t acres) {
    return gubs_.Uniform(0, 9) == 0 ? gubs_.Uniform(0, INT32_MAX / 2) : gubs_.Uniform(0, acres);
  }

  RandomGubs gubs_{20270103};
  CandidateFilter filter_;
};

TEST_F(BoundsOnRandomGubs, HousesInDoublesLieWithinTheirBound) {
  const DoubleKernel<double> doubles;
  for (int gub = 0; gub < 2000; ++gub) {
    const CandidateSettings s = NextGub();
    const model::LandTerms<Extended> land = SettingsTermsFor(s).Land;
    for (int candidate = 0; candidate < 200; ++candidate) {
      // Free land as a search makes it, and out to the ends of the domain.
      const std::int64_t near = s.Acres - Count(s.Acres) - Count(s.Acres) * (candidate % 3);
      const std::int64_t far = (std::int64_t{1} << 33) - gubs_.Uniform(0, INT32_MAX);
      const std::int64_t free = candidate % 4 == 0 ? near : candidate % 4 == 1 ? far : -far;
      ExactKernel exact;
      const Extended e = model::HousesBeforeRounding(exact, Extended(free), land);
      const double d =
          model::HousesBeforeRounding(doubles, static_cast<double>(free), NearestDoubles(land));
      ASSERT_LE(Distance(Extended(d), e), Extended(filter_.Bounds().Houses))
          << "acres " << s.Acres << ", free land " << free;
    }
  }
}

TEST_F(BoundsOnRandomGubs, ThePopulationsFractionLiesWithinItsBound) {
  for (int gub = 0; gub < 2000; ++gub) {
    const CandidateSettings s = NextGub();
    const model::LandTerms<Extended> land = SettingsTermsFor(s).Land;
    const Extended acreWhole = Extended(std::floor(ToDouble(land.AcrePeople)));
    const SplitReal acrePeople{ToDouble(acreWhole), ToDouble(land.AcrePeople - acreWhole)};
    if (!(acrePeople.Fraction >= 0 && acrePeople.Fraction < 1)) continue;  // floor was off by one
    for (int candidate = 0; candidate < 50; ++candidate) {
      const double houses = static_cast<double>(Count(s.Acres));
      const struct {
        double PeoplePerHouse;
        SplitReal AcrePeople;
      } split{ToDouble(land.PeoplePerHouse), acrePeople};
      const SplitSum<double> d = model::PopulationBeforeRounding(houses, split);
      const double whole = std::floor(d.Whole);
      const double rest = (d.Whole - whole) + d.Fraction;
      const Extended e = model::PopulationBeforeRounding(Extended(houses), land);
      ASSERT_LE(Distance(Extended(rest), e - Extended(whole)),
                Extended(FilterBounds::Population(d.Whole)))
          << "acres " << s.Acres << ", houses " << houses;
    }
  }
}

// A ratio of the filter against the model's quotient: the share by which
// they differ, from the ratio's two parts divided in extended precision.
Extended RelativeDistance(const Ratio<double>& r, Extended exact) {
  return Distance(Extended(r.Num) / Extended(r.Den), exact) / exact;
}

TEST_F(BoundsOnRandomGubs, TheResearchOutputInDoublesLiesWithinItsMargin) {
  const DoubleKernel<double> doubles;
  const Extended margin = Extended(filter_.Bounds().Research.Above) - Extended(1);
  for (int gub = 0; gub < 2000; ++gub) {
    const CandidateSettings s = NextGub();
    for (int candidate = 0; candidate < 50; ++candidate) {
      const std::int64_t people = Count(s.Acres) * 10 + 1;
      const std::int64_t universities = Count(s.Acres);
      const std::int64_t libraries = Count(s.Acres) / 10;
      const std::int64_t scientists = Count(s.Acres) + 1;
      ProvenExactKernel exact;
      const Extended uf = model::UniversityFactor(exact, Extended(people), Extended(universities));
      const Extended e =
          UnroundedOutput(static_cast<std::int32_t>(libraries), uf, Extended(scientists));
      const Ratio<double> d = model::ResearchOutputBeforeRounding(
          doubles, static_cast<double>(scientists), static_cast<double>(libraries),
          model::UniversityFactor(doubles, static_cast<double>(people),
                                  static_cast<double>(universities)));
      ASSERT_LE(RelativeDistance(d, e), margin)
          << "people " << people << ", universities " << universities << ", libraries " << libraries
          << ", scientists " << scientists;
    }
  }
}

TEST_F(BoundsOnRandomGubs, ThePowerInDoublesLiesWithinItsMargin) {
  const DoubleKernel<double> doubles;
  const Extended margin = Extended(1) - Extended(filter_.Bounds().Power.Below);
  for (int gub = 0; gub < 2000; ++gub) {
    const CandidateSettings s = NextGub();
    for (int candidate = 0; candidate < 50; ++candidate) {
      const auto mages = static_cast<double>(Count(s.Acres) * 10 + 1);
      const auto leyLines = static_cast<double>(Count(s.Acres));
      const auto people = static_cast<double>(Count(s.Acres) * 10 + 1);
      const auto universities = static_cast<double>(Count(s.Acres));
      ProvenExactKernel exact;
      const Extended e = model::PowerBeforeRounding(
          exact, s.MagePowerFactor, Extended(mages),
          model::LeyLineFactor(exact, Extended(mages), Extended(leyLines)),
          model::UniversityFactor(exact, Extended(people), Extended(universities)));
      const Ratio<double> d =
          model::PowerBeforeRounding(doubles, ToDouble(s.MagePowerFactor), mages,
                                     model::LeyLineFactor(doubles, mages, leyLines),
                                     model::UniversityFactor(doubles, people, universities));
      ASSERT_LE(RelativeDistance(d, e), margin)
          << "mages " << mages << ", ley lines " << leyLines << ", people " << people
          << ", universities " << universities;
    }
  }
}

}  // namespace
}  // namespace quorvel
