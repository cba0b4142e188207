#include "program/play.h"

#include <new>
#include <source_location>

#include "game/driver.h"
#include "runtime/way_out.h"

namespace trombal {

Ending play(GameServices& game) {
  try {
    run_trombal(game);
    return {Ending::Kind::Quit};
  } catch (const RunTimeError& error) {
    return {Ending::Kind::Error, error};
  } catch (const std::bad_alloc&) {
    return {Ending::Kind::Error, RunTimeError{error_number::out_of_memory, std::source_location::current()}};
  } catch (const Break&) {
    return {Ending::Kind::Break};
  } catch (const HangUp&) {
    return {Ending::Kind::HangUp};
  } catch (...) {
    return {Ending::Kind::Unexpected, {}, std::current_exception()};
  }
}

}  // namespace trombal
