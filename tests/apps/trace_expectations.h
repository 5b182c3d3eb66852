#pragma once
// What a scenario script says its trace must hold, checked line by line. In the script:
//   # expect: LINE       some trace line reads LINE
//   # expect-next: LINE  a trace line after the one the previous expect or expect-next matched
//                        reads LINE (the first such line counts as the match)
//   # expect-not: LINE   no trace line reads LINE
// A trace line is compared without its frame number, whole: `out count object 3` does not match
// `out count object 30`. In LINE, `...` stands for any run of characters: `error ...` is every
// error line, `out node bird ... scale=(1,1,1) ...` a bird at scale 1.
#include <string>
#include <vector>

namespace test {

// One message per expectation that does not hold, naming its script line; empty when all hold.
std::vector<std::string> unmet_expectations(const std::string& script, const std::string& trace);

}  // namespace test
