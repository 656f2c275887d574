/*
 * Draws the assets named on the command line and writes them as one PNG sheet. The options filled
 * by main go to run, which resolves the paths to subjects, opens an offscreen display and hands
 * the subjects one by one to a ContactSheet. The sheet just collects bitmaps until save, because
 * the cell size depends on all of them. Asset folders are added before the paths are looked up, so
 * that the lookup covers them. A logged error makes the exit code 1 even when the PNG was written.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Portrait.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace {

// Templates advance in whole steps of this length, so a requested time is met to the nearest step.
constexpr float frameSeconds = 1.0f / 30;

struct Options {
    std::vector<std::string> paths;
    std::vector<std::string> assetFolders;
    std::string output = "preview.png";
    std::string background = "#25356b";
    std::string quality = "High";
    std::string state;
    std::vector<float> yaws{30};
    std::vector<float> times{0.4f};
    float pitch = 20, zoom = 1;
    int cell = 0, columns = 0;
};

enum class eKind { Template, Sprite, Texture };

struct Subject {
    eKind kind;
    std::string path;
};

/// The assets at a path, or all below it when it is a folder.
std::vector<Subject> findSubjects(const std::string& wanted)
{
    struct Source {
        eKind kind;
        std::string folder, extension;
    };
    // A kind may have several rows here, one for each file type. A sprite path that exists as both
    // .svg and .yaml therefore gives two subjects.
    const Source sources[]{{eKind::Template, "templates", ".yaml"},
                           {eKind::Sprite, "sprites", ".svg"},
                           {eKind::Sprite, "sprites", ".yaml"},
                           {eKind::Texture, "textures", ".yaml"}};
    std::vector<Subject> subjects;
    for (const auto& [kind, folder, extension] : sources) {
        for (const std::string& path : Assets::list(folder, extension)) {
            const std::string file = folder + '/' + path + extension;
            // The slash is added before the prefix test so that "ui" takes in "ui/button" but not
            // "uikit/button".
            const auto matches = [&](const std::string& name) {
                return name == wanted || name.starts_with(wanted.ends_with('/') ? wanted : wanted + '/');
            };
            // The path may be given bare, as "units/miner", or with its folder and extension, as
            // "templates/units/miner.yaml", with or without "assets/" in front.
            if (matches(path) || matches(file) || matches("assets/" + file))
                subjects.push_back({kind, path});
        }
    }
    // A mistyped path ends the whole run here, before anything is drawn.
    if (subjects.empty())
        throw std::runtime_error("there is no template, sprite or texture at " + wanted);
    return subjects;
}

/// Shrunk by a whole factor, if need be, to fit a square.
Bitmap shrunk(const Bitmap& picture, int side)
{
    // Rounded up, so that the longer side fits: 1000 pixels into 400 give (1000 + 399) / 400 = 3,
    // and the result is 333 wide. A picture that fits already has factor 1 and keeps its size. The
    // side must be above 0.
    const int factor = (std::max(picture.width, picture.height) + side - 1) / side;
    Bitmap result(picture.width / factor, picture.height / factor);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            Color sum{0, 0, 0, 0};
            // One index walks the square block row by row: with factor 3, i = 5 is column 2 of row
            // 1.
            for (int i = 0; i < factor * factor; ++i)
                sum = sum + picture.at(x * factor + i % factor, y * factor + i / factor);
            result.set(x, y, sum * (1.0f / static_cast<float>(factor * factor)));
        }
    }
    return result;
}

/// Takes the pictures and lays them out in rows.
class ContactSheet {
public:
    // The options are kept by reference and must outlive the sheet.
    ContactSheet(const Options& options, int side) : m_options(options), m_side(side) {}

    void add(const Subject& subject)
    {
        if (subject.kind == eKind::Template)
            addTemplate(subject.path);
        else if (subject.kind == eKind::Sprite)
            addCell(subject.path, Sprite::find(subject.path)->paint(static_cast<float>(m_side)));
        else
            addCell(subject.path, shrunk(Texture::find(subject.path)->read(), m_side));
    }

    void save() const
    {
        // Starts at 1 so that a sheet without pictures does not divide by zero below; it is then
        // saved as a single background pixel.
        glm::ivec2 cell(1);
        for (const Bitmap& picture : m_cells)
            cell = glm::max(cell, {picture.width + gap, picture.height + gap});
        const int count = static_cast<int>(m_cells.size());
        // Cells 408 wide give 1640 / 408 = 4 columns, or 3 if there are just 3 pictures. The upper
        // bound is kept at 1 or more because std::clamp needs its bounds in order.
        const int columns =
            m_options.columns > 0 ? m_options.columns : std::clamp(sheetWidth / cell.x, 1, std::max(count, 1));
        const Color background = Theme::color(m_options.background).value_or(Color::black);
        Bitmap sheet(columns * cell.x, std::max((count + columns - 1) / columns, 1) * cell.y, background);
        for (int i = 0; i < count; ++i) {
            const glm::ivec2 margin = (cell - glm::ivec2(m_cells[i].width, m_cells[i].height)) / 2;
            sheet.overlay(m_cells[i], i % columns * cell.x + margin.x, i / columns * cell.y + margin.y);
        }
        sheet.savePng(m_options.output);
        fmt::print("{}: {} to a row\n", m_options.output, columns);
    }

private:
    static constexpr int sheetWidth = 1640;
    static constexpr int gap = 8;

    void addCell(const std::string& caption, Bitmap picture)
    {
        m_cells.push_back(std::move(picture));
        // The number printed is the cell's place in the sheet, counted from 1 along the rows, so
        // the list serves as its legend.
        fmt::print("{:3} {}\n", m_cells.size(), caption);
    }

    void addTemplate(const std::string& path)
    {
        Frame::reset();
        // The dereference relies on main, which accepts just the listed quality names.
        Screen::setQuality(*parseEnum<eQuality>(m_options.quality));
        const Ref<Node> model = Template::find(path)->instantiate();
        model->setActive(true);
        for (const Ref<Animator>& animator : model->findAllInChildren<Animator>()) {
            if (animator->hasState(m_options.state))
                animator->play(m_options.state);
        }
        float elapsed = 0;
        // The elapsed time carries over from one picture to the next, so times belong in ascending
        // order: a smaller one after a larger runs no step. Stopping half a step early absorbs
        // rounding, so 0.4 s takes 12 steps and not 13.
        for (const float time : m_options.times) {
            for (; elapsed < time - frameSeconds / 2; elapsed += frameSeconds)
                Frame::step(frameSeconds);
            // A template with a camera gives one picture for each time, whatever the yaws are.
            if (model->findInChildren<Camera>())
                addScreen(path);
            else
                addViews(path, *model);
        }
    }

    void addScreen(const std::string& path)
    {
        Bitmap picture = Display::current()->capture();
        const Display::Statistics statistics = Display::current()->statistics();
        addCell(fmt::format("{}: {} draw calls, {} triangles", path, statistics.drawCalls, statistics.triangles),
                std::move(picture));
    }

    void addViews(const std::string& path, const Node& model)
    {
        for (const float yaw : m_options.yaws) {
            const Portrait portrait{.yaw = yaw, .pitch = m_options.pitch, .zoom = m_options.zoom * 0.92f, .outline = 0};
            addCell(path, portrait.photograph(model, m_side, m_side));
        }
    }

    const Options& m_options;
    int m_side;
    std::vector<Bitmap> m_cells;
};

int run(const Options& options)
{
    for (const std::string& folder : options.assetFolders)
        Assets::addFolder(folder);
    std::vector<Subject> subjects;
    for (const std::string& path : options.paths)
        std::ranges::copy(findSubjects(path), std::back_inserter(subjects));

    bool hasFaults = false;
    // Listens before the display is created, so that errors logged while it opens count too.
    Log::addListener([&](const LogEntry& entry) { hasFaults |= entry.type >= eLogType::Error; });
    const Display display({.isOffscreen = true});
    // Counts each subject as if it were a template without a camera, though sprites and textures
    // take one cell. 5 subjects, 3 yaws and 2 times make 30, hence cells of 260 pixels.
    const std::size_t cells = subjects.size() * options.yaws.size() * options.times.size();
    ContactSheet sheet(options, options.cell > 0 ? options.cell
                                : cells <= 4     ? 640
                                : cells <= 12    ? 400
                                : cells <= 30    ? 260
                                                 : 150);
    for (const Subject& subject : subjects)
        guarded([&] { sheet.add(subject); });
    sheet.save();
    Frame::reset();
    return hasFaults ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App app("Draws templates, sprites and textures side by side into one PNG file. A template that has a camera "
                 "is shown as that camera sees it.");
    // Must come before the options are added, since each takes over these defaults when it is
    // created.
    app.option_defaults()->always_capture_default();
    app.add_option("paths", options.paths, "Asset paths, or folders of them")->required();
    app.add_option("-o,--output", options.output, "The picture to write");
    // Without allow_extra_args(false) the list would also swallow the asset paths that follow it.
    app.add_option("--yaw", options.yaws, "Views, as in 0,90,180; 0 is from the front")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--pitch", options.pitch, "How far the camera looks down");
    app.add_option("--zoom", options.zoom, "At 1 the model just fits");
    app.add_option("--time", options.times, "Seconds after its start, as in 0.1,0.5")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--state", options.state, "Played by every animator that has it");
    app.add_option("--cell", options.cell, "Pixels for each picture");
    app.add_option("--columns", options.columns, "Pictures in a row");
    app.add_option("--background", options.background, "A colour");
    app.add_option("--quality", options.quality)->check(CLI::IsMember({"Low", "Medium", "High"}));
    app.add_option("--assets", options.assetFolders, "A further asset folder")->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);
    try {
        return run(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
