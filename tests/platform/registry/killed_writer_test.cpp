// A writer killed at any moment leaves a registry that opens and holds exactly a prefix of its writes.

#include <map>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>

#include "child_process.h"
#include "platform/base/pump_turn.h"
#include "platform/registry/control.h"
#include "platform/registry/registry.h"
#include "registry_fixture.h"

namespace platform::testing {
namespace {

constexpr int kWrites = 4000;  // steps, each a few writes
constexpr int kRuns = 6;
constexpr int kValuesPerBlock = 16;
constexpr int kMostTurnsBeforeKill = 60;
constexpr int kLongestTurn = 8;
constexpr int kMostYieldsBeforeKill = 3000;

// What the registry below HKCU\Seq should hold: key name ("" for Seq itself) → value name → data.
using Model = std::map<std::u16string, std::map<std::u16string, DWORD>>;

std::u16string Number(int number) {
  std::string text = std::to_string(number);
  return {text.begin(), text.end()};
}

std::u16string BlockOf(int write) {
  return u"Block" + Number(write / kValuesPerBlock);
}

// One registry call of the writer.
struct Operation {
  enum class Kind { kCreateKey, kSetValue, kDeleteValue, kDeleteKey } kind;
  std::u16string key;
  std::u16string name;
  DWORD data = 0;
};

// Step 0 creates HKCU\Seq. Step n: a new value in its block; every fifth step drops an earlier value,
// every fortieth the block before last with all in it; then "Count" in Seq says that step n is done.
std::vector<Operation> StepOperations(int step) {
  using Kind = Operation::Kind;
  if (step == 0) {
    return {{Kind::kCreateKey, u"", u"", 0}};
  }
  std::vector<Operation> operations{{Kind::kCreateKey, BlockOf(step), u"", 0},
                                    {Kind::kSetValue, BlockOf(step), u"v" + Number(step), static_cast<DWORD>(step)}};
  if (step % 5 == 0) {
    operations.push_back({Kind::kDeleteValue, BlockOf(step - 2), u"v" + Number(step - 2), 0});
  }
  if (step % 40 == 0 && step / kValuesPerBlock >= 2) {
    operations.push_back({Kind::kDeleteKey, u"Block" + Number(step / kValuesPerBlock - 2), u"", 0});
  }
  operations.push_back({Kind::kSetValue, u"", u"Count", static_cast<DWORD>(step)});
  return operations;
}

void ApplyToModel(const Operation& operation, Model* model) {
  switch (operation.kind) {
    case Operation::Kind::kCreateKey:
      (*model)[operation.key];
      break;
    case Operation::Kind::kSetValue:
      (*model)[operation.key][operation.name] = operation.data;
      break;
    case Operation::Kind::kDeleteValue:
      if (const auto found = model->find(operation.key); found != model->end()) {
        found->second.erase(operation.name);
      }
      break;
    case Operation::Kind::kDeleteKey:
      model->erase(operation.key);
      break;
  }
}

std::u16string PathOf(const std::u16string& key) {
  return key.empty() ? u"Seq" : u"Seq\\" + key;
}

void ApplyToRegistry(const Operation& operation) {
  HKEY key;
  switch (operation.kind) {
    case Operation::Kind::kCreateKey:
      RegCloseKey(CreateKey(HKEY_CURRENT_USER, PathOf(operation.key)));
      break;
    case Operation::Kind::kSetValue:
      if (RegOpenKeyEx(HKEY_CURRENT_USER, PathOf(operation.key), KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        SetDword(key, operation.name, operation.data);
        RegCloseKey(key);
      }
      break;
    case Operation::Kind::kDeleteValue:
      if (RegOpenKeyEx(HKEY_CURRENT_USER, PathOf(operation.key), KEY_ALL_ACCESS, &key) == ERROR_SUCCESS) {
        RegDeleteValue(key, operation.name);
        RegCloseKey(key);
      }
      break;
    case Operation::Kind::kDeleteKey:
      RegDeleteKey(HKEY_CURRENT_USER, PathOf(operation.key));
      break;
  }
}

Model ReadBack() {
  Model model;
  HKEY seq;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, u"Seq", KEY_READ, &seq) != ERROR_SUCCESS) {
    return model;
  }
  const auto read_values = [](HKEY key, std::map<std::u16string, DWORD>* values) {
    WCHAR name[64];
    for (DWORD index = 0;; ++index) {
      DWORD chars = 64;
      DWORD data = 0;
      DWORD size = sizeof data;
      if (RegEnumValue(key, index, name, &chars, nullptr, reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS) {
        return;
      }
      (*values)[std::u16string(name, chars)] = data;
    }
  };
  read_values(seq, &model[u""]);
  WCHAR block[64];
  for (DWORD index = 0;; ++index) {
    DWORD chars = 64;
    if (RegEnumKeyEx(seq, index, block, &chars) != ERROR_SUCCESS) {
      break;
    }
    HKEY key;
    RegOpenKeyEx(seq, std::u16string_view(block, chars), KEY_READ, &key);
    read_values(key, &model[std::u16string(block, chars)]);
    RegCloseKey(key);
  }
  RegCloseKey(seq);
  return model;
}

// Writes in pump turns of random length and reports, after each turn has committed, how many steps it
// has made.
int Writer(const std::filesystem::path& folder, unsigned seed, int report) {
  if (OpenRegistryStore(folder) != ERROR_SUCCESS) {
    return 1;
  }
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> turn_length(1, kLongestTurn);
  int step = 0;
  ApplyToRegistry(StepOperations(0).front());
  while (step < kWrites) {
    for (int left = turn_length(random); left > 0 && step < kWrites; --left) {
      for (const Operation& operation : StepOperations(++step)) {
        ApplyToRegistry(operation);
      }
    }
    EndPumpTurn();
    if (RegistryCommitError() != ERROR_SUCCESS || ::write(report, &step, sizeof step) != sizeof step) {
      return 2;
    }
  }
  return 0;
}

// Whether `actual` is the model after some prefix of the operations that ends within the step after
// `count`, where the writer was when it died (or at the end of that step, were it the last one).
bool IsPrefixState(const Model& actual, int count) {
  Model model;
  for (int step = 0; step <= count; ++step) {
    for (const Operation& operation : StepOperations(step)) {
      ApplyToModel(operation, &model);
    }
  }
  if (model == actual) {
    return true;
  }
  for (const Operation& operation : StepOperations(count + 1)) {
    ApplyToModel(operation, &model);
    if (model == actual) {
      return operation.name != u"Count";
    }
  }
  return false;
}

class KilledWriter : public RegistryTest {};

TEST_F(KilledWriter, LeavesAPrefixOfItsWrites) {
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE(run);
    const unsigned seed = 7919u * static_cast<unsigned>(run + 1);
    std::mt19937 random(seed);
    ScratchFolder folder;
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    const pid_t child = StartChild([&] {
      close(pipe_ends[0]);
      return Writer(folder.Path(), seed, pipe_ends[1]);
    });
    close(pipe_ends[1]);

    // Kill after a random number of committed turns: the writer is then somewhere inside its next turn.
    const int turns = std::uniform_int_distribution<int>(1, kMostTurnsBeforeKill)(random);
    int committed = 0;
    for (int turn = 0; turn < turns; ++turn) {
      if (read(pipe_ends[0], &committed, sizeof committed) != sizeof committed) {
        break;
      }
    }
    // ... and at a random point after that: in its writes, in a commit, or turns later.
    const int yields = std::uniform_int_distribution<int>(0, kMostYieldsBeforeKill)(random);
    for (int left = yields; left > 0; --left) {
      std::this_thread::yield();
    }
    kill(child, SIGKILL);
    // The writer was still at work: it neither failed nor finished before the kill.
    EXPECT_EQ(WaitForSignal(child), SIGKILL);
    close(pipe_ends[0]);
    ASSERT_GT(committed, 0);

    ASSERT_EQ(OpenRegistryStore(folder.Path()), ERROR_SUCCESS);
    const int count = static_cast<int>(GetDword(HKEY_CURRENT_USER, u"Seq", u"Count").value_or(0));
    EXPECT_GE(count, committed);
    EXPECT_TRUE(IsPrefixState(ReadBack(), count)) << "after " << count << " steps";
    ASSERT_EQ(CloseRegistryStore(), ERROR_SUCCESS);
  }
}

}  // namespace
}  // namespace platform::testing
