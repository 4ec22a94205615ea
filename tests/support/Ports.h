#pragma once

#include <utility>

namespace TestSupport {

// Gives one port of a layer, keeping the others in use, as in
//   TestSupport::SetPort(&Round::Ports::scoreSink, sink);
// The tests' reset of the statics brings the layer's stand-ins back.
template <class Ports, class Port, class Value>
void SetPort(Port Ports::*port, Value&& value) {
  Ports ports = Ports::Current();
  ports.*port = std::forward<Value>(value);
  Ports::Install(std::move(ports));
}

}  // namespace TestSupport
