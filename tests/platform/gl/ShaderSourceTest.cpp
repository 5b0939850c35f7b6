// Every shader the renderer can build, checked by the reference compiler as the
// desktop's GLSL 3.30 core and as the phones' GLSL ES 3.00, so a source that
// only the desktop's driver takes cannot slip through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/gl/ShaderProgram.h"
#include "platform/gl/Shaders.h"
#include "support/ScratchDir.h"

namespace {

namespace shaders = platform::gl::shaders;

struct Profile {
    const char* name;
    std::string_view prelude;
};
const Profile kProfiles[] = {{"GLSL 3.30 core", platform::gl::kDesktopPrelude}, {"GLSL ES 3.00", platform::gl::kEsPrelude}};

// Compiles and links the two stages with glslangValidator; the empty text when they pass, else its report.
std::string Validate(const testsupport::ScratchDir& dir, const std::string& prelude, std::string_view vertex,
                     std::string_view fragment) {
    const auto vert = dir / "program.vert", frag = dir / "program.frag", log = dir / "log.txt";
    std::ofstream(vert) << prelude << vertex;
    std::ofstream(frag) << prelude << fragment;
    const std::string command =
        std::string("'" GLSLANG_VALIDATOR "' -l '") + vert.string() + "' '" + frag.string() + "' > '" + log.string() + "' 2>&1";
    if (std::system(command.c_str()) == 0) return {};
    std::stringstream report;
    report << std::ifstream(log).rdbuf();
    return report.str().empty() ? "glslangValidator failed with no report" : report.str();
}

TEST(ShaderSources, EveryProgramCompilesAndLinksAsDesktopAndEsGlsl) {
    testsupport::ScratchDir dir("closecall-shaders");
    const auto programs = shaders::AllPrograms();
    for (const auto& program : programs)
        for (const Profile& profile : kProfiles) {
            const std::string prelude = std::string(profile.prelude) + program.defines;
            EXPECT_EQ(Validate(dir, prelude, program.vertex, program.fragment), "") << program.name << " as " << profile.name;
        }
}

// The list holds every surface the renderer can ask for: each fog mode, each
// count of local lights and each kind of shadow, lit and unlit, with and without a texture.
TEST(ShaderSources, TheListCoversEverySurfaceVariant) {
    std::set<int> listed;
    for (const auto& program : shaders::AllPrograms())
        if (program.name.rfind("surface ", 0) == 0) listed.insert(std::stoi(program.name.substr(8)));
    for (bool textured : {false, true})
        for (int fog = 0; fog < 4; ++fog) {
            EXPECT_TRUE(listed.count(shaders::SurfaceVariant{false, textured, fog, 0, 0}.Key()));
            for (int lights = 0; lights <= shaders::kMaxLocalLights; ++lights)
                for (int shadows = 0; shadows < 3; ++shadows) {
                    const shaders::SurfaceVariant v{true, textured, fog, lights, shadows};
                    EXPECT_TRUE(listed.count(v.Key())) << v.Defines();
                    EXPECT_EQ(shaders::SurfaceVariant::FromKey(v.Key()).Defines(), v.Defines());
                }
        }
}

// The check has teeth: what a desktop driver lets pass but a phone's rejects
// (here a shadow sampler with no precision) fails as ES.
TEST(ShaderSources, TheCheckRejectsWhatOnlyADesktopDriverTakes) {
    testsupport::ScratchDir dir("closecall-shaders");
    const std::string_view vertex = "void main() { gl_Position = vec4(0.0); }\n";
    const std::string_view lenient =
        "uniform sampler2DShadow uMap;\nout vec4 c;\n"
        "void main() { c = vec4(texture(uMap, vec3(0.5))); }\n";
    EXPECT_EQ(Validate(dir, std::string(platform::gl::kDesktopPrelude), vertex, lenient), "");
    EXPECT_NE(Validate(dir, std::string(platform::gl::kEsPrelude), vertex, lenient), "");
}

} // namespace
