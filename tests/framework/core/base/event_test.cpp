/*
 * Fires an event of one int argument at scripted handlers and checks the combined result, the
 * calling order and the handlers that remain. The fixture's Add keeps a handler alive and
 * subscribes it with Handle, which logs the handler's letter and then answers from its script. A
 * log of "ab" therefore means that a ran before b. The log and the handlers belong to the fixture,
 * so tests with several firings clear the log before the part they compare. Listener does the same
 * job for member functions, with a sum in place of the log.
 */
#include "framework/core/base/event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace framework {
namespace {

using platform::HRESULT;
using platform::S_OK;

// A handler that answers from a script and logs each call.
struct Handler {
  char name = '?';
  // One answer a call, in order. Calls past the end answer S_OK, so a script of one entry affects
  // the first firing alone.
  std::vector<HRESULT> answers;
  // Not owned: Add points it at the fixture's log_. Handle writes through it unchecked, so it must
  // be set before the first call.
  std::string* log = nullptr;
  std::size_t calls = 0;
  // Run inside the call, before answering.
  std::function<void()> during;
};

// The letter is logged and the answer chosen before `during` runs, so a callback that changes the
// event cannot alter what this call logs or reports.
HRESULT Handle(Handler* handler, int /*value*/) {
  *handler->log += handler->name;
  const HRESULT answer = handler->calls < handler->answers.size() ? handler->answers[handler->calls] : S_OK;
  ++handler->calls;
  if (handler->during) {
    handler->during();
  }
  return answer;
}

using Event = CEvent<int>;

class EventTest : public ::testing::Test {
 protected:
  Handler& Add(Event* event, char name, std::vector<HRESULT> answers = {}) {
    // Handlers sit behind unique_ptr because the delegate and the returned reference refer to the
    // object itself; stored by value, they would dangle once the vector grew.
    handlers_.push_back(std::make_unique<Handler>(Handler{name, std::move(answers), &log_, 0, {}}));
    event->Add(MakeDelegate(handlers_.back().get(), &Handle));
    return *handlers_.back();
  }

  std::string log_;
  std::vector<std::unique_ptr<Handler>> handlers_;
};

// A later handled or failing answer replaces an earlier one, while S_OK and S_FALSE leave the
// result alone. That is why fail then handled gives handled, and handled then fail gives the
// failure.
TEST_F(EventTest, FoldsTheHandlersAnswers) {
  constexpr HRESULT kFail = platform::E_FAIL;
  struct Case {
    std::vector<std::vector<HRESULT>> answers;  // one script a handler
    HRESULT result;
    std::string first_firing, second_firing;
  };
  // The stop script has two entries because the second firing asks that handler again; with one
  // entry it would answer S_OK there and the log would read "abc".
  const Case cases[] = {
      {{}, EVENT_RESULT_DEFAULT, "", ""},
      {{{S_OK}, {EVENT_RESULT_HANDLED}, {S_OK}}, EVENT_RESULT_HANDLED, "abc", "abc"},
      {{{kFail}, {EVENT_RESULT_HANDLED}}, EVENT_RESULT_HANDLED, "ab", "ab"},
      {{{EVENT_RESULT_HANDLED}, {kFail}}, kFail, "ab", "ab"},
      {{{platform::S_FALSE}}, EVENT_RESULT_DEFAULT, "a", "a"},
      // Stopping keeps the handler and calls none after it.
      {{{S_OK}, {EVENT_RESULT_STOP, EVENT_RESULT_STOP}, {S_OK}}, EVENT_RESULT_STOP, "ab", "ab"},
      // Unsubscribing removes only that handler; the firing goes on with the next.
      {{{EVENT_RESULT_UNSUBSCRIBE}, {S_OK}}, EVENT_RESULT_DEFAULT, "ab", "b"},
      {{{S_OK}, {EVENT_RESULT_UNSUBSCRIBE_ERROR}, {S_OK}}, EVENT_RESULT_UNSUBSCRIBE_ERROR, "abc", "ac"},
      {{{EVENT_RESULT_UNSUBSCRIBE}, {EVENT_RESULT_UNSUBSCRIBE}}, EVENT_RESULT_DEFAULT, "ab", ""},
  };
  for (const Case& c : cases) {
    Event event;
    char name = 'a';
    for (const auto& script : c.answers) {
      Add(&event, name++, script);
    }
    log_.clear();
    EXPECT_EQ(event.Fire(0), c.result) << c.first_firing;
    EXPECT_EQ(log_, c.first_firing);
    log_.clear();
    // Just the order is compared here: the one-entry scripts are used up, so those handlers now
    // answer S_OK and the result would differ from the table.
    event.Fire(0);
    EXPECT_EQ(log_, c.second_firing);
  }
}

// Two delegates are the same handler when both function and context match; the letter a handler
// logs plays no part in it.
TEST_F(EventTest, AHandlerIsItsFunctionAndItsContext) {
  Event event;
  Handler& a = Add(&event, 'a');
  Add(&event, 'a');  // another context
  event.Add(MakeDelegate(&a, &Handle));
  EXPECT_EQ(event.Count(), 2u) << "the same function with the same context is added once";

  // Two callbacks whose function and context words give the same XOR are still two handlers.
  const auto function = reinterpret_cast<std::uintptr_t>(&Handle);
  // With F for Handle, G for the lambda and K for 0x1000, the pairs (F^K, F) and (G^K, G) both XOR
  // to K. An event that compared or keyed on the XOR alone would take them for one handler. These
  // contexts point at no real Handler, so this event must not be fired.
  auto* context_one = reinterpret_cast<Handler*>(function ^ 0x1000);
  auto* context_two = reinterpret_cast<Handler*>(std::uintptr_t{0x1000});
  using Other = HRESULT (*)(Handler*, int);
  const Other other = [](Handler* /*handler*/, int /*value*/) { return S_OK; };
  auto* context_three = reinterpret_cast<Handler*>(reinterpret_cast<std::uintptr_t>(other) ^ 0x1000);
  Event collisions;
  collisions.Add(MakeDelegate(context_one, &Handle));
  collisions.Add(MakeDelegate(context_two, other));
  collisions.Add(MakeDelegate(context_three, other));
  collisions.Add(MakeDelegate(context_two, &Handle));
  EXPECT_EQ(collisions.Count(), 4u);
  // Takes out an entry from the middle; the three checks after it show that its neighbours,
  // including one with the same function and one with the same context, are still found.
  collisions.Remove(MakeDelegate(context_two, other));
  EXPECT_EQ(collisions.Count(), 3u);
  EXPECT_TRUE(collisions.Contains(MakeDelegate(context_one, &Handle)));
  EXPECT_TRUE(collisions.Contains(MakeDelegate(context_three, other)));
  EXPECT_TRUE(collisions.Contains(MakeDelegate(context_two, &Handle)));
  EXPECT_FALSE(collisions.Contains(MakeDelegate(context_two, other)));

  collisions.Remove(MakeDelegate(context_two, other));
  EXPECT_EQ(collisions.Count(), 3u) << "removing an absent handler changes nothing";
}

class Listener {
 public:
  HRESULT OnValue(int value) {
    sum_ += value;
    return EVENT_RESULT_HANDLED;
  }
  int sum_ = 0;
};

// Adds nothing; it is there so that a delegate is made from a derived object and a member function
// of its base.
class DerivedListener : public Listener {};

TEST_F(EventTest, CallsMemberFunctionsOnTheirObjects) {
  Event event;
  Listener one;
  DerivedListener two;
  event.Add(MakeDelegate(&one, &Listener::OnValue));
  event.Add(MakeDelegate(&two, &Listener::OnValue));
  // Repeats the first subscription, so it is dropped. Were it kept, the firing with 5 would make
  // the sums add up to 15 instead of 10.
  event.Add(MakeDelegate(&one, &Listener::OnValue));
  EXPECT_EQ(event.Count(), 2u);
  EXPECT_EQ(event.Fire(5), EVENT_RESULT_HANDLED);
  EXPECT_EQ(one.sum_ + two.sum_, 10);
  event.Remove(MakeDelegate(&two, &Listener::OnValue));
  event.Fire(1);
  EXPECT_EQ(one.sum_, 6);
  EXPECT_EQ(two.sum_, 5);
}

// A handler removed before its turn is skipped in the same firing, and one added during the firing
// is still reached by it. Removing a handler that has already run, or the running one, must not
// make the walk skip or repeat a neighbour.
TEST_F(EventTest, HandlersMayChangeTheEventWhileItFires) {
  struct Case {
    const char* what;
    char changer;  // the handler that changes the event
    char target;   // the handler it removes, or '+' to add a new one
    std::string first_firing, second_firing;
  };
  const Case cases[] = {
      {"removes itself", 'b', 'b', "abcd", "acd"},         {"removes the next", 'b', 'c', "abd", "abd"},
      {"removes an earlier one", 'c', 'a', "abcd", "bcd"}, {"removes the first, being it", 'a', 'a', "abcd", "bcd"},
      {"adds a handler", 'b', '+', "abcde", "abcde"},
  };
  for (const Case& c : cases) {
    Event event;
    // Frees the handlers of the previous case. That case's event has already gone out of scope, so
    // no delegate still points at them.
    handlers_.clear();
    std::vector<Handler*> handlers;
    for (char name = 'a'; name <= 'd'; ++name) {
      handlers.push_back(&Add(&event, name));
    }
    Handler* changer = handlers[static_cast<std::size_t>(c.changer - 'a')];
    if (c.target == '+') {
      // Built by hand because the fixture's Add would subscribe it at once, and it has to join in
      // the middle of the firing.
      handlers_.push_back(std::make_unique<Handler>(Handler{'e', {}, &log_, 0, {}}));
      Handler* added = handlers_.back().get();
      changer->during = [&event, added] { event.Add(MakeDelegate(added, &Handle)); };
    } else {
      Handler* target = handlers[static_cast<std::size_t>(c.target - 'a')];
      changer->during = [&event, target] { event.Remove(MakeDelegate(target, &Handle)); };
    }
    log_.clear();
    EXPECT_EQ(event.Fire(0), EVENT_RESULT_DEFAULT) << c.what;
    EXPECT_EQ(log_, c.first_firing) << c.what;
    // Without this the second firing would change the event again, and its log would no longer
    // show the list that the first one left.
    changer->during = nullptr;
    log_.clear();
    event.Fire(0);
    EXPECT_EQ(log_, c.second_firing) << c.what;
  }
}

TEST_F(EventTest, CopiesHoldTheSameHandlersInOrder) {
  Event source;
  Add(&source, 'a');
  Add(&source, 'b');
  Add(&source, 'c');
  Event copy;
  // Gives the copy a handler of its own, to show that CopyFrom replaces the list: the count must
  // be 3, not 4, and no z may be logged.
  Add(&copy, 'z');
  copy.CopyFrom(source);
  EXPECT_EQ(copy.Count(), 3u);
  log_.clear();
  copy.Fire(0);
  EXPECT_EQ(log_, "abc");
  EXPECT_EQ(source.Count(), 3u);

  Event constructed(source);
  // Clearing one copy must leave the other two lists intact, which the joint log "abcabc"
  // confirms.
  copy.Clear();
  EXPECT_TRUE(copy.IsEmpty());
  log_.clear();
  constructed.Fire(0);
  source.Fire(0);
  EXPECT_EQ(log_, "abcabc");
}

}  // namespace
}  // namespace framework
