/*
 * Puts the reason, unchanged, in brackets after a fixed Czech sentence.
 */
#include "run_failure.h"

namespace quorvel {

std::string RunFailureText(std::string_view reason) {
  return "Výpočet se nepovedl , zkus to znova . ( " + std::string(reason) + " )";
}

}  // namespace quorvel
