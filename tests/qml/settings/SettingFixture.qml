import QtQml 2.15

// A small profile: the 25 mirrored settings and a few more, over eight
// categories and three levels. Support rows depend on support_enable; the
// infill line distance depends on the infill pattern through the store.
SettingSource {
    classTypes: ["Quality", "Shell", "Infill", "Material", "Speed", "Support", "Adhesion", "Experimental"]
    globalKeys: ["layer_height", "line_width", "wall_line_count", "infill_sparse_density", "infill_line_distance"]
    specialKeys: ["support_angle", "support_infill_rate"]

    // Quality
    SettingRecord { key: "layer_height"; label: "Layer Height"; sourceValue: "0.2"; min: "0.01"; max: "line_width"; unit: "mm" }
    SettingRecord { key: "line_width"; label: "Line Width"; sourceValue: "0.4"; min: "0.1"; max: "2"; unit: "mm" }
    SettingRecord { key: "small_feature_max_length"; label: "Small Feature Max Length"; sourceValue: "0"; min: "0"; unit: "mm"; paramLevel: 2 }
    SettingRecord { key: "min_skin_width_for_expansion"; label: "Minimum Skin Width for Expansion"; sourceValue: "layer_height * 2"; unit: "mm"; paramLevel: 3 }
    // Shell
    SettingRecord { key: "wall_line_count"; label: "Wall Line Count"; type: "int"; sourceValue: "2"; min: "0"; max: "10"; classType: "Shell" }
    SettingRecord { key: "infill_before_walls"; label: "Infill Before Walls"; type: "bool"; sourceValue: "false"; classType: "Shell"; paramLevel: 2 }
    SettingRecord { key: "wall_material_flow"; label: "Wall Flow"; sourceValue: "100"; min: "5"; max: "150"; unit: "%"; classType: "Shell"; paramLevel: 2 }
    // Infill
    SettingRecord { key: "infill_sparse_density"; label: "Infill Density"; sourceValue: "20"; min: "0"; max: "100"; unit: "%"; classType: "Infill" }
    SettingRecord {
        key: "infill_pattern"; label: "Infill Pattern"; type: "enum"; sourceValue: "grid"; showValue: "grid"; classType: "Infill"
        options: "({\"grid\": \"Grid\", \"lines\": \"Lines\", \"triangles\": \"Triangles\", \"cubic\": \"Cubic\"})"
    }
    SettingRecord {
        key: "infill_line_distance"; label: "Infill Line Distance"; classType: "Infill"; paramLevel: 3; unit: "mm"
        sourceValue: "infill_sparse_density == 0 ? 0 : line_width * 100 / infill_sparse_density * getValueByInfillPattern()"
    }
    SettingRecord { key: "zig_zaggify_infill"; label: "Connect Infill Lines"; type: "bool"; sourceValue: "false"; classType: "Infill"; paramLevel: 2 }
    SettingRecord { key: "infill_wipe_dist"; label: "Infill Wipe Distance"; sourceValue: "0"; min: "0"; unit: "mm"; classType: "Infill"; paramLevel: 2 }
    SettingRecord { key: "min_infill_area"; label: "Minimum Infill Area"; sourceValue: "0"; min: "0"; unit: "mm²"; classType: "Infill"; paramLevel: 3 }
    SettingRecord { key: "infill_material_flow"; label: "Infill Flow"; sourceValue: "100"; min: "5"; max: "150"; unit: "%"; classType: "Infill"; paramLevel: 2 }
    SettingRecord { key: "infill_angles"; label: "Infill Line Directions"; type: "[int]"; sourceValue: "[]"; classType: "Infill"; paramLevel: 3 }
    // Material
    SettingRecord { key: "material_print_temperature"; label: "Printing Temperature"; sourceValue: "200"; min: "150"; max: "300"; unit: "℃"; classType: "Material" }
    SettingRecord { key: "material_bed_temperature"; label: "Build Plate Temperature"; sourceValue: "60"; min: "0"; max: "120"; unit: "℃"; classType: "Material" }
    // Speed
    SettingRecord { key: "speed_print"; label: "Print Speed"; sourceValue: "60"; min: "1"; max: "300"; unit: "mm/s"; classType: "Speed" }
    SettingRecord { key: "speed_infill"; label: "Infill Speed"; sourceValue: "speed_print"; min: "1"; max: "300"; unit: "mm/s"; classType: "Speed"; paramLevel: 2 }
    SettingRecord { key: "speed_wall"; label: "Wall Speed"; sourceValue: "speed_print / 2"; min: "1"; max: "300"; unit: "mm/s"; classType: "Speed"; paramLevel: 2 }
    SettingRecord { key: "small_feature_speed_factor"; label: "Small Feature Speed"; sourceValue: "50"; min: "1"; max: "100"; unit: "%"; classType: "Speed"; paramLevel: 2 }
    // Support
    SettingRecord { key: "support_enable"; label: "Generate Support"; type: "bool"; sourceValue: "false"; classType: "Support" }
    SettingRecord { key: "support_angle"; label: "Support Overhang Angle"; sourceValue: "50"; min: "0"; max: "90"; unit: "°"; classType: "Support"; enableStatus: "String(getEnumValue('support_enable')) === 'true'" }
    SettingRecord { key: "support_infill_rate"; label: "Support Density"; sourceValue: "15"; min: "0"; max: "100"; unit: "%"; classType: "Support"; enableStatus: "String(getEnumValue('support_enable')) === 'true'" }
    SettingRecord { key: "support_material_flow"; label: "Support Flow"; sourceValue: "100"; min: "5"; max: "150"; unit: "%"; classType: "Support"; enableStatus: "String(getEnumValue('support_enable')) === 'true'"; paramLevel: 2 }
    SettingRecord { key: "minimum_support_area"; label: "Minimum Support Area"; sourceValue: "0"; min: "0"; unit: "mm²"; classType: "Support"; enableStatus: "String(getEnumValue('support_enable')) === 'true'"; paramLevel: 3 }
    // Adhesion
    SettingRecord {
        key: "adhesion_type"; label: "Build Plate Adhesion Type"; type: "enum"; sourceValue: "skirt"; classType: "Adhesion"
        options: "{\"skirt\": \"Skirt\", \"brim\": \"Brim\", \"raft\": \"Raft\", \"none\": \"None\"}"
    }
    SettingRecord { key: "prime_tower_enable"; label: "Enable Prime Tower"; type: "bool"; sourceValue: "false"; classType: "Adhesion"; paramLevel: 2 }
    // Experimental: one row only, switchable
    SettingRecord { key: "coasting_volume"; label: "Coasting Volume"; sourceValue: "0.064"; min: "0"; max: "2"; unit: "mm³"; classType: "Experimental"; paramLevel: 2 }
}
