#pragma once
// What the main-game HUD asks of the skill bar. The HUD holds the bar as a plain component reference and
// looks for this interface on it; no reference, or a component without it, reads as "no skill bar".
class ISkillBarTarget {
public:
    virtual ~ISkillBarTarget() = default;
    // Shows or hides the bar.
    virtual void ShowSkillBar(bool show) = 0;
    // Fills the bar with the current character's skills.
    virtual void LoadSkill() = 0;
};
