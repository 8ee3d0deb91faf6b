// SPDX-License-Identifier: MIT
// The controller on the fake front end, with a record in memory and scripted draws: what the
// controller's tests start from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "controller.h"
#include "fake_front_end.h"
#include "fakes.h"
#include "record_inline.h"

namespace quintel::testkit {

class ControllerFixture : public ::testing::Test {
protected:
    // Made on these draws, before its first frame.
    void Make(std::vector<std::uint32_t> draws) {
        random_ = std::make_unique<ScriptedRandom>(std::move(draws));
        controller_ = std::make_unique<Controller>(front_, *random_, record_);
        front_.controller = controller_.get();
    }

    FakeFrontEnd front_;
    MemoryRecord store_;
    InlineRecordService record_{store_};
    std::unique_ptr<ScriptedRandom> random_;
    std::unique_ptr<Controller> controller_;
};

}  // namespace quintel::testkit
