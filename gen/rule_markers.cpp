#include "gen/rule_markers.h"

namespace kolvane {

std::string FillRuleMarkers(std::string_view line, std::int32_t /*counter*/,
                            std::string_view /*rule1Text*/, std::string_view /*rule2Text*/) {
  return std::string(line);
}

}  // namespace kolvane
