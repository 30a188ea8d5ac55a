#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace Kestrane::sail {

class GameManager;

/// The settings panel. Each row of buttons shows stored preferences, which are the only copy of the settings, and
/// writes every change at once. In the sailing scene the hub is then told to read them again.
class SetPrefs : public Component {
public:
    static constexpr Color colButChecked{250 / 255.0f, 155 / 255.0f, 37 / 255.0f, 1};
    static constexpr Color colButUnChecked{81 / 255.0f, 242 / 255.0f, 243 / 255.0f, 1};

    bool inSailingScene = true;
    ObjectHandle goSettingPanel;
    Handle<ui::Label> versionNumber;

    // The buttons of each row, in the order of their values.
    std::array<ObjectHandle, 2> pmR1;  ///< Mode.
    std::array<ObjectHandle, 3> pmR3;  ///< Boat difficulty.
    std::array<ObjectHandle, 3> pDR;   ///< Its mirror beside the launcher's buttons.
    std::array<ObjectHandle, 3> pmR4;  ///< Race difficulty.
    std::array<ObjectHandle, 3> pmR5;  ///< Training difficulty.
    std::array<ObjectHandle, 3> p1R2;  ///< Race, player and boat sounds.
    std::array<ObjectHandle, 2> p1R3;  ///< Boat trail, control help icons.
    std::array<ObjectHandle, 4> p1R4;  ///< Inset view.
    ObjectHandle p1R5B4;               ///< Room information.
    ObjectHandle pTR5B4;               ///< Wind adjust.
    /// Each difficulty row's fourth button, for developers. It can be highlighted, but stands for no value.
    ObjectHandle pmR3B4, pmR4B4, pmR5B4;
    Handle<ui::Slider> p1R1Sensitivity;

    void Awake() override;
    /// The boat manager runs this after each build of the own boat.
    void StartSetup();
    /// Marks the buttons of every row from the stored preferences.
    void ShowPanel();
    /// Opens or closes the panel.
    void ButSettings();

    void ButPmR1B1() { SetPmR1(1); }
    void ButPmR1B2() { SetPmR1(2); }
    void ButPmR3B1() { SetPmR3(1); }
    void ButPmR3B2() { SetPmR3(2); }
    void ButPmR3B3() { SetPmR3(3); }
    void ButPmR4B1() { SetPmR4(1); }
    void ButPmR4B2() { SetPmR4(2); }
    void ButPmR4B3() { SetPmR4(3); }
    void ButPmR5B1() { SetPmR5(1); }
    void ButPmR5B2() { SetPmR5(2); }
    void ButPmR5B3() { SetPmR5(3); }
    void ButP1R4B1() { SetP1R4(0); }
    void ButP1R4B2() { SetP1R4(1); }
    void ButP1R4B3() { SetP1R4(2); }
    void ButP1R4B4() { SetP1R4(3); }

    void ButPmR3B4();
    void ButPmR4B4();
    void ButPmR5B4();

    void ButP1R1Sensitivity();
    void ButP1R2B1();  ///< Race sounds.
    void ButP1R2B2();  ///< Player sounds.
    void ButP1R2B3();  ///< Boat sounds.
    void ButP1R3B1();  ///< Boat trail.
    void ButP1R3B2();  ///< Control help icons.
    void ButP1R3B3();  ///< Stores those two again as they stand.
    void ButP1R5B4();  ///< Room information.
    void ButPTR5B4();  ///< Wind adjust.
    /// Restarts the help screens, and keeps them for the next two launches.
    void ButHelpTill();

    void ButPmR1B3() { OpenPage(""); }
    void ButPmR2B1() { OpenPage(""); }
    void ButPmR2B2() { SendEmail(); }
    void ButPmR2B3() { OpenPage("/privacy.html"); }
    void ButPmR2B4() { OpenPage("/privacy.html"); }
    void ButPmR2B5() { OpenPage("/legal.html"); }
    void SendEmail();
    /// Escapes a text for a URL query, with "%20" for a space.
    static std::string MyEscapeURL(std::string_view url);

private:
    void SetPmR1(int mode);
    void SetPmR3(int boatDifficulty);
    void SetPmR4(int raceDifficulty);
    void SetPmR5(int trainDifficulty);
    void SetP1R4(int cameraViewport);
    void Store(const char* key, int value);
    void Flip(const char* key, bool byDefault);
    void TellHub();
    static void OpenPage(std::string_view page);

    Handle<GameManager> gameManager;
};

}  // namespace Kestrane::sail
