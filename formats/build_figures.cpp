#include "build_figures.h"

namespace quorvel {

std::vector<BuildFigure> BuildFigures(const BuildDifference& build) {
  return {{"ley_lines", build.LeyLines},  {"universities", build.Universities},
          {"libraries", build.Libraries}, {"houses", build.Houses},
          {"towers", build.Towers},       {"labs", build.Labs},
          {"power", build.Power}};
}

}  // namespace quorvel
