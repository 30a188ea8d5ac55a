#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "drive/Driver.h"
#include "game/Prelude.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempFolder.h"

namespace support {

/// The whole game at phone size on an empty data folder. A test fails if the game logs an error; one that expects
/// errors takes them out of `log`.
class GameTest : public testing::Test {
protected:
    /// Opens the game with `options`. A running game is quit first, so this is also a restart.
    virtual void Start();
    /// From the welcome scene to the sailing scene, as a player would. Returns once the own boat is built.
    void GoToWater();
    /// The same, into the friends room of that name.
    void GoToFriendsRoom(std::string_view roomName);
    /// Accepts the privacy terms when they are shown, and waits until the welcome scene offers play.
    void SignIn();
    /// Start, then GoToWater.
    void StartOnWater();
    /// A start by the no-connection path, which ends on the water in developer mode.
    void StartAsDeveloper();
    /// Waits for the sailing scene and the own boat.
    void AwaitBoat();

    void TearDown() override;

    TempFolder folder;
    LogCapture log;
    app::Options options{.dataDir = folder.Path(), .width = 844, .height = 390};
    bool keepsWelcomePanel = false;  ///< Otherwise it is closed on reaching the water.
    std::optional<drive::Driver> game;
};

}  // namespace support
