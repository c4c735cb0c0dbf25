"""The compiled part of the Python module, built by the project's CMake build for the
interpreter that runs this: setuptools copies what CMake made into the wheel."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def version():
    """The project's version, from the CMake project."""
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(tessel VERSION ([0-9.]+)", text).group(1)


class cmake_build_ext(build_ext):
    """Builds tessel._tessel with CMake: the library and the module alone, for this
    interpreter."""

    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        configure = ["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                     "-DTESSEL_BUILD_TESTS=OFF", "-DTESSEL_INSTALL=OFF", "-DTESSEL_PACKAGE=OFF",
                     "-DTESSEL_PYTHON=ON", f"-DPython_EXECUTABLE={sys.executable}"]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(os.cpu_count() or 1))
        subprocess.run(["cmake", "--build", str(build), "--target", "tessel_python", "-j", jobs], check=True)
        built = next((build / "python" / "tessel").glob("_tessel.*"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=version(),
    # Apart from a CMake build folder named build.
    options={"build": {"build_base": "build-python"}},
    ext_modules=[Extension("tessel._tessel", sources=[])],
    cmdclass={"build_ext": cmake_build_ext},
)
